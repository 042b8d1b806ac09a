// The sprites of the game by name, filled by the content code. Looking up a name that was never
// added logs a warning and gives a visible stand-in, so a missing picture never stops the game.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/EngineService.h"
#include "platform/ui/Sprite.h"

namespace ta {

class SpriteRegistry : public EngineService {
public:
    static constexpr const char* kMissingName = "missing";
    explicit SpriteRegistry(Engine&);

    // Replaces a sprite of the same name. Pixels of the wrong length are dropped with a warning.
    SpritePtr add(const std::string& name, glm::ivec2 nativeSize, Sprite::Pixels pixels = {});
    // A sprite painted when first drawn.
    SpritePtr add(const std::string& name, glm::ivec2 nativeSize, Sprite::Painter painter);
    bool contains(const std::string& name) const { return sprites_.count(name) > 0; }
    // The sprite, or null (no warning).
    SpritePtr find(const std::string& name) const;
    // The sprite, or the stand-in with a warning.
    SpritePtr get(const std::string& name) const;
    const SpritePtr& missing() const { return missing_; }
    std::vector<std::string> names() const;

    static SpriteRegistry& current();

private:
    SpritePtr keep(SpritePtr sprite);

    std::map<std::string, SpritePtr> sprites_;
    SpritePtr missing_;
};

} // namespace ta
