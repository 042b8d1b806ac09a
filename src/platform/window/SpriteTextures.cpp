#include "platform/window/SpriteTextures.h"

namespace ta {

const GlTexture* SpriteTextures::get(const SpritePtr& sprite) {
    if (!sprite || (sprite->painted() && sprite->pixels().empty())) return nullptr;  // a plain rectangle
    auto it = entries_.find(sprite.get());
    // The address may belong to a new sprite if the old one died; the weak pointer tells.
    if (it != entries_.end() && it->second.sprite.lock() == sprite) return it->second.texture.get();
    const Sprite::Pixels& pixels = sprite->pixels();  // the only call that paints a generated picture
    if (pixels.empty() || sprite->size().x <= 0 || sprite->size().y <= 0) return nullptr;
    Entry entry{sprite, GlTexture::create(sprite->size().x, sprite->size().y, GlTexture::Format::Rgba, pixels.data(), true)};
    const GlTexture* texture = entry.texture.get();
    entries_[sprite.get()] = std::move(entry);
    return texture;
}

void SpriteTextures::prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.sprite.expired()) it = entries_.erase(it);
        else ++it;
    }
}

} // namespace ta
