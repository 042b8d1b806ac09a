// A font atlas with its texture on the GPU: the regular and bold DejaVu faces the UI draws with.
#pragma once
#include <memory>

#include "platform/window/FontAtlas.h"
#include "platform/window/GlTexture.h"

namespace ta {

class GlFont {
public:
    // Null when the font file is missing or unreadable (text is then not drawn).
    static std::unique_ptr<GlFont> load(const std::filesystem::path& ttf);
    static std::unique_ptr<GlFont> loadDefault(bool bold);

    const FontAtlas& atlas() const { return *atlas_; }
    const GlTexture& texture() const { return *texture_; }

private:
    std::unique_ptr<FontAtlas> atlas_;
    std::unique_ptr<GlTexture> texture_;
};

} // namespace ta
