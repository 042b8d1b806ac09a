/*
 * Hands the engine one delayed destroy at start, so nothing is counted per frame.
 */
#include "projectiles/EffectLifetime.h"

#include "platform/Engine.h"

namespace ta {

void EffectLifetime::start() { engine().destroy(&gameObject(), seconds); }

} // namespace ta
