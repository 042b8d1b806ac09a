#include "platform/ui/SpriteRegistry.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ta {

namespace {
constexpr int kMissingSize = 64;
constexpr int kMissingCheck = 16;  // magenta and black squares: impossible to mistake for art

SpritePtr makeMissing() {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = SpriteRegistry::kMissingName;
    sprite->size = {kMissingSize, kMissingSize};
    sprite->pixels.resize(kMissingSize * kMissingSize * 4);
    for (int y = 0; y < kMissingSize; ++y)
        for (int x = 0; x < kMissingSize; ++x) {
            const bool magenta = ((x / kMissingCheck) + (y / kMissingCheck)) % 2 == 0;
            std::uint8_t* p = &sprite->pixels[(y * kMissingSize + x) * 4];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    return sprite;
}
} // namespace

SpriteRegistry::SpriteRegistry(Engine&) : missing_(makeMissing()) {}

SpritePtr SpriteRegistry::add(const std::string& name, glm::ivec2 nativeSize, std::vector<std::uint8_t> pixels) {
    if (nativeSize.x < 0 || nativeSize.y < 0) {
        Log::warn("ui", "sprite \"{}\" has a negative size; made empty", name);
        nativeSize = glm::max(nativeSize, glm::ivec2(0));
    }
    const size_t expected = static_cast<size_t>(nativeSize.x) * static_cast<size_t>(nativeSize.y) * 4;
    if (!pixels.empty() && pixels.size() != expected) {
        Log::warn("ui", "sprite \"{}\": {} bytes of pixels for {} x {}; pixels dropped", name, pixels.size(),
                  nativeSize.x, nativeSize.y);
        pixels.clear();
    }
    auto sprite = std::make_shared<Sprite>(Sprite{name, nativeSize, std::move(pixels)});
    sprites_[name] = sprite;
    return sprite;
}

SpritePtr SpriteRegistry::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

SpritePtr SpriteRegistry::get(const std::string& name) const {
    if (SpritePtr s = find(name)) return s;
    Log::warn("ui", "no sprite \"{}\"; showing the stand-in", name);
    return missing_;
}

std::vector<std::string> SpriteRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, sprite] : sprites_) out.push_back(name);
    return out;
}

SpriteRegistry& SpriteRegistry::current() { return Engine::current().service<SpriteRegistry>(); }

} // namespace ta
