/*
 * Limits alpha to 0..1, so setAlpha(1.5) gives an opaque material.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace ta {

void Material::setAlpha(float alpha) { color_.w = std::clamp(alpha, 0.0f, 1.0f); }

} // namespace ta
