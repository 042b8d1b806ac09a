// GPU copies of the sprites that have pixels, made on first use and dropped once the sprite
// itself is gone (a replaced or regenerated sprite gets a fresh texture).
#pragma once
#include <map>
#include <memory>

#include "platform/ui/Sprite.h"
#include "platform/window/GlTexture.h"

namespace ta {

class SpriteTextures {
public:
    // Null for a sprite without pixels (drawn as a plain rectangle).
    const GlTexture* get(const SpritePtr& sprite);
    // Frees the textures of sprites nobody holds any more.
    void prune();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        std::unique_ptr<GlTexture> texture;
    };
    std::map<const Sprite*, Entry> entries_;
};

} // namespace ta
