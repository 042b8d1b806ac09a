#include "platform/ui/SpriteRegistry.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ta {

namespace {
constexpr int kMissingSize = 64;
constexpr int kMissingCheck = 16;  // magenta and black squares: impossible to mistake for art

SpritePtr makeMissing() {
    Sprite::Pixels pixels(kMissingSize * kMissingSize * 4);
    for (int y = 0; y < kMissingSize; ++y)
        for (int x = 0; x < kMissingSize; ++x) {
            // Squares alternate by the parity of their column plus row: pixel (20, 5) is in square
            // (1, 0), sum 1, so it is black, while (20, 20) is in (1, 1), sum 2, so it is magenta.
            const bool magenta = ((x / kMissingCheck) + (y / kMissingCheck)) % 2 == 0;
            std::uint8_t* p = &pixels[(y * kMissingSize + x) * 4];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    return std::make_shared<const Sprite>(SpriteRegistry::kMissingName, glm::ivec2(kMissingSize), std::move(pixels));
}

glm::ivec2 usableSize(const std::string& name, glm::ivec2 nativeSize) {
    if (nativeSize.x >= 0 && nativeSize.y >= 0) return nativeSize;
    Log::warn("ui", "sprite \"{}\" has a negative size; made empty", name);
    // Only the negative side becomes 0, so (-5, 10) turns into (0, 10). A zero side makes the
    // expected pixel length 0, and any pixels given are then dropped by the sprite's own check.
    return glm::max(nativeSize, glm::ivec2(0));
}
} // namespace

SpriteRegistry::SpriteRegistry(Engine&) : missing_(makeMissing()) {}

SpritePtr SpriteRegistry::add(const std::string& name, glm::ivec2 nativeSize, Sprite::Pixels pixels) {
    return keep(std::make_shared<const Sprite>(name, usableSize(name, nativeSize), std::move(pixels)));
}

SpritePtr SpriteRegistry::add(const std::string& name, glm::ivec2 nativeSize, Sprite::Painter painter) {
    return keep(std::make_shared<const Sprite>(name, usableSize(name, nativeSize), std::move(painter)));
}

SpritePtr SpriteRegistry::keep(SpritePtr sprite) {
    // Replacing an entry releases only the map's share; code that still holds the old pointer
    // keeps the old sprite.
    sprites_[sprite->name()] = sprite;
    return sprite;
}

SpritePtr SpriteRegistry::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

SpritePtr SpriteRegistry::get(const std::string& name) const {
    if (SpritePtr s = find(name)) return s;
    Log::warn("ui", "no sprite \"{}\"; showing the stand-in", name);
    // Never null, so callers can use the result unchecked, unlike that of find.
    return missing_;
}

std::vector<std::string> SpriteRegistry::names() const {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted, not in the order they were added.
    for (const auto& [name, sprite] : sprites_) out.push_back(name);
    return out;
}

SpriteRegistry& SpriteRegistry::current() { return Engine::current().service<SpriteRegistry>(); }

} // namespace ta
