/*
 * Pairs a baked atlas with its uploaded texture, handing out a font only when both exist, which is
 * why atlas() and texture() can dereference without a check. Loading uploads a texture, so it
 * needs a current GL context.
 */
#include "platform/window/GlFont.h"

#include "platform/Log.h"

namespace ta {

std::unique_ptr<GlFont> GlFont::load(const std::filesystem::path& ttf) {
    auto atlas = FontAtlas::load(ttf);
    if (!atlas) return nullptr;
    auto font = std::make_unique<GlFont>();
    // The upload reads the atlas's pixels, so it comes before the atlas is moved into the font.
    font->texture_ = GlTexture::create(atlas->width(), atlas->height(), GlTexture::Format::Coverage,
                                       atlas->pixels().data(), true);
    font->atlas_ = std::move(atlas);
    return font->texture_ ? std::move(font) : nullptr;
}

std::unique_ptr<GlFont> GlFont::loadDefault(bool bold) {
    std::filesystem::path path = FontAtlas::findDefaultFontFile();
    if (path.empty()) {
        Log::warn("font", "no DejaVuSans.ttf found (install fonts-dejavu-core); text will not be drawn");
        return nullptr;
    }
    if (bold) {
        const std::filesystem::path boldPath = path.parent_path() / "DejaVuSans-Bold.ttf";
        std::error_code ec;
        // The bold face is looked for beside the regular one; without it the regular face is used.
        if (std::filesystem::is_regular_file(boldPath, ec)) path = boldPath;
    }
    return load(path);
}

} // namespace ta
