/*
 * Fetches sprites by name from the registry service, keeps the fill amount within its range, and
 * copies a sprite's pixel size to the rectangle.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRegistry.h"

namespace ta {

void Image::setSprite(const std::string& name) { sprite_ = engine().service<SpriteRegistry>().get(name); }

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::setNativeSize() {
    if (!sprite_) return;
    rectTransform().setSize(glm::vec2(sprite_->size()));
}

} // namespace ta
