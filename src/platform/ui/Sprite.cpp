/*
 * Holds a picture's pixels, given at once or painted on the first request, and lets both kinds
 * through one length check. Without usable pixels, callers get a shared empty buffer, so the
 * returned reference is always valid.
 */
#include "platform/ui/Sprite.h"

#include "platform/Log.h"

namespace ta {

namespace {
const Sprite::Pixels& noPixels() {
    static const Sprite::Pixels none;
    return none;
}
} // namespace

Sprite::Sprite(std::string name, glm::ivec2 size, Pixels pixels) : name_(std::move(name)), size_(size) {
    if (!pixels.empty()) pixels_ = checked(std::make_shared<const Pixels>(std::move(pixels)));
}

Sprite::Sprite(std::string name, glm::ivec2 size, Painter painter)
    : name_(std::move(name)), size_(size), painter_(std::move(painter)) {}

const Sprite::Pixels& Sprite::pixels() const {
    if (painter_) {
        // The painter is taken out before it runs, so it runs once even if its result is dropped,
        // and what it captured is freed afterwards.
        Painter paint = std::move(painter_);
        painter_ = nullptr;
        pixels_ = checked(paint());
    }
    return pixels_ ? *pixels_ : noPixels();
}

std::shared_ptr<const Sprite::Pixels> Sprite::checked(std::shared_ptr<const Pixels> pixels) const {
    if (!pixels || pixels->empty()) return nullptr;
    // Widened before multiplying so that large sizes do not overflow int; 64 x 64 needs 16384
    // bytes.
    const size_t expected = static_cast<size_t>(size_.x) * static_cast<size_t>(size_.y) * 4;
    if (pixels->size() == expected) return pixels;
    Log::warn("ui", "sprite \"{}\": {} bytes of pixels for {} x {}; pixels dropped", name_, pixels->size(), size_.x,
              size_.y);
    return nullptr;
}

} // namespace ta
