// A font baked into one 8-bit coverage texture (stb_truetype), with text layout and measuring.
// Coordinates are pixels with y up, the pen starting at (0, 0) on the first line's baseline.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace ta {

struct GlyphQuad {
    glm::vec2 min{0.0f}, max{0.0f};      // pixels, y up
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // uvMin at the quad's bottom left
};

class FontAtlas {
public:
    static constexpr float kBakedPixelHeight = 48.0f;  // sampled down with mipmaps for small text
    static constexpr int kAtlasSize = 1024;
    // Rows of full coverage along the atlas's bottom: flat rectangles sample them, so they share
    // the text's texture and its draw calls.
    static constexpr int kWhiteRows = 8;

    // The DejaVu font of the system, or null when it is missing.
    static std::unique_ptr<FontAtlas> loadDefault();
    static std::unique_ptr<FontAtlas> load(const std::filesystem::path& ttf, float bakedPixelHeight = kBakedPixelHeight);
    // The first font file that exists among the usual places (empty when none).
    static std::filesystem::path findDefaultFontFile();

    int width() const { return size_; }
    int height() const { return size_; }
    // Row 0 is the top of the texture: v = 0 at the top, as uploaded.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Glyph quads of a text at a pixel height; '\n' starts a new line below. Characters the font
    // lacks are drawn as '?'.
    std::vector<GlyphQuad> layout(std::string_view utf8, float pixelHeight) const;
    // Advance width of the widest line and the number of lines.
    float measureWidth(std::string_view utf8, float pixelHeight) const;
    int lineCount(std::string_view utf8) const;
    float ascent(float pixelHeight) const { return ascent_ * pixelHeight / baked_; }
    float descent(float pixelHeight) const { return descent_ * pixelHeight / baked_; }  // negative
    float lineHeight(float pixelHeight) const { return lineGap_ * pixelHeight / baked_; }
    bool hasGlyph(char32_t codepoint) const;
    // A texture coordinate of full coverage (inside the white rows, away from their edges).
    glm::vec2 whiteUv() const;

    // Decodes UTF-8; malformed bytes become U+FFFD.
    static std::vector<char32_t> decodeUtf8(std::string_view utf8);

private:
    struct Range {
        char32_t first;
        int count;
        int offset;  // into glyphs_
    };
    struct Glyph {
        glm::vec2 min{0.0f}, max{0.0f};  // at the baked height, y up, relative to the pen
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};
        float advance = 0;
        bool present = false;
    };
    void fillWhiteRows();
    const Glyph* find(char32_t codepoint) const;
    const Glyph& glyphOrFallback(char32_t codepoint) const;

    int size_ = kAtlasSize;
    float baked_ = kBakedPixelHeight;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::vector<Range> ranges_;
    std::vector<Glyph> glyphs_;
};

} // namespace ta
