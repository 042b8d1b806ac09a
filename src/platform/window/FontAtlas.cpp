/*
 * Bakes a font's glyphs into one square single-channel texture and turns UTF-8 text into textured
 * quads. Loading checks the file, packs fixed character ranges with stb_truetype and converts the
 * results into glyph records, stored range after range. Layout and measuring both decode the text,
 * look up each character with '?' as fallback, and scale the baked metrics by the wanted height
 * over the baked height. A white band at the top of the texture gives whiteUv a solid spot to
 * sample.
 */
#include "platform/window/FontAtlas.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "platform/Log.h"

namespace ta {

namespace {
constexpr int kPadding = 2;        // texels between glyphs, so mipmaps do not bleed
// Stands for each byte that cannot be decoded. It lies outside kRanges, so it is drawn as '?'.
constexpr char32_t kReplacement = 0xFFFD;
// Printable ASCII, Latin-1, Latin Extended-A (Vietnamese and European names), punctuation
// such as dashes, quotes and the ellipsis.
constexpr struct {
    char32_t first;
    // Number of characters, not the last one: 0x20 with 0x5F ends at 0x7E.
    int count;
} kRanges[] = {{0x20, 0x5F}, {0xA0, 0x60}, {0x100, 0x80}, {0x2010, 0x18}};

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// stb_truetype trusts its input and reads past the end of a file that is not a font: check
// the signature and that every table lies inside the file first.
bool looksLikeFont(const std::vector<unsigned char>& data) {
    constexpr size_t kHeader = 12, kTableEntry = 16;
    if (data.size() < kHeader) return false;
    const std::uint32_t tag = bigEndian32(data.data());
    if (tag != 0x00010000u && tag != 0x74727565u /* true */ && tag != 0x4F54544Fu /* OTTO */) return false;
    const size_t tables = (size_t{data[4]} << 8) | data[5];
    // The whole table directory must fit before the loop reads it: 10 tables need 12 + 160 = 172
    // bytes.
    if (tables == 0 || kHeader + tables * kTableEntry > data.size()) return false;
    for (size_t i = 0; i < tables; ++i) {
        const unsigned char* entry = data.data() + kHeader + i * kTableEntry;
        // Held in 64 bits, so the sum of two 32-bit values cannot wrap round and pass the test.
        const std::uint64_t offset = bigEndian32(entry + 8), length = bigEndian32(entry + 12);
        if (offset + length > data.size()) return false;
    }
    return true;
}

// A file that cannot be opened gives an empty vector, which looksLikeFont rejects by its length.
std::vector<unsigned char> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

std::filesystem::path FontAtlas::findDefaultFontFile() {
    static const char* const kCandidates[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
    };
    for (const char* c : kCandidates) {
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(c, ec)) return c;
    }
    return {};
}

std::unique_ptr<FontAtlas> FontAtlas::loadDefault() {
    const std::filesystem::path path = findDefaultFontFile();
    if (path.empty()) {
        Log::warn("font", "no DejaVuSans.ttf found (install fonts-dejavu-core); text will not be drawn");
        return nullptr;
    }
    return load(path);
}

std::unique_ptr<FontAtlas> FontAtlas::load(const std::filesystem::path& ttf, float bakedPixelHeight) {
    // info keeps a pointer into these bytes, so they must live until packing ends. The atlas
    // itself does not need them afterwards.
    const std::vector<unsigned char> data = readFile(ttf);
    stbtt_fontinfo info;
    if (!looksLikeFont(data) || !stbtt_InitFont(&info, data.data(), 0)) {
        Log::warn("font", "cannot read the font file {}", ttf.string());
        return nullptr;
    }
    auto atlas = std::unique_ptr<FontAtlas>(new FontAtlas());
    // Keeps baked_ above zero, since layout and measureWidth divide by it.
    atlas->baked_ = bakedPixelHeight > 1 ? bakedPixelHeight : kBakedPixelHeight;
    atlas->pixels_.assign(static_cast<size_t>(atlas->size_) * atlas->size_, 0);

    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, atlas->baked_);
    atlas->ascent_ = static_cast<float>(ascent) * scale;
    atlas->descent_ = static_cast<float>(descent) * scale;
    // The full step from baseline to baseline. Descent is negative below the baseline, so ascent
    // 1900, descent -500 and gap 0 give 2400 font units before scaling.
    atlas->lineGap_ = static_cast<float>(ascent - descent + gap) * scale;

    std::vector<stbtt_packedchar> packed;
    std::vector<stbtt_pack_range> ranges;
    int total = 0;
    for (const auto& r : kRanges) {
        // The offset is the total before this range is added: 0, 95, 191 and 319, with 343 records
        // in the end.
        atlas->ranges_.push_back({r.first, r.count, total});
        total += r.count;
    }
    // Sized before the loop below takes pointers into it; growing it later would leave them
    // dangling.
    packed.resize(static_cast<size_t>(total));
    for (const Range& r : atlas->ranges_) {
        stbtt_pack_range pr{};
        pr.font_size = atlas->baked_;
        pr.first_unicode_codepoint_in_range = static_cast<int>(r.first);
        pr.num_chars = r.count;
        pr.chardata_for_range = packed.data() + r.offset;
        ranges.push_back(pr);
    }
    // The white survives packing because the height passed to stbtt_PackBegin stops short of these
    // rows.
    atlas->fillWhiteRows();
    stbtt_pack_context pack;
    // Glyphs go above the white rows, as many rows again left empty so that the smaller mip levels
    // of the bottom glyphs do not pick up the white.
    if (!stbtt_PackBegin(&pack, atlas->pixels_.data(), atlas->size_, atlas->size_ - 2 * kWhiteRows, atlas->size_,
                         kPadding, nullptr)) {
        Log::warn("font", "cannot start packing the font atlas");
        return nullptr;
    }
    // Otherwise characters the font lacks would be baked as its missing-glyph shape and count as
    // present. Skipped, their records stay zero and find returns null.
    stbtt_PackSetSkipMissingCodepoints(&pack, 1);
    const int ok = stbtt_PackFontRanges(&pack, data.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pack);
    if (!ok) Log::warn("font", "the font atlas is full; some characters will show as '?'");

    atlas->glyphs_.resize(packed.size());
    const float texel = 1.0f / static_cast<float>(atlas->size_);
    for (size_t i = 0; i < packed.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        Glyph& g = atlas->glyphs_[i];
        // A space has no box but does have an advance, so it is present; an all-zero record is
        // not.
        g.present = p.x1 > p.x0 || p.xadvance > 0;
        g.advance = p.xadvance;
        // stb's offsets run with y down from the baseline; ours run up.
        g.min = {p.xoff, -p.yoff2};
        // With yoff -30 and yoff2 5, the glyph reaches from y = -5 to y = 30 around the baseline.
        g.max = {p.xoff2, -p.yoff};
        // The v coordinates swap in the same way: y1 is the glyph's bottom row in the bitmap, so
        // it goes with min and the quad stands upright.
        g.uvMin = {static_cast<float>(p.x0) * texel, static_cast<float>(p.y1) * texel};
        g.uvMax = {static_cast<float>(p.x1) * texel, static_cast<float>(p.y0) * texel};
    }
    return atlas;
}

void FontAtlas::fillWhiteRows() {
    // The last rows in memory are those with the highest v.
    const auto first = pixels_.begin() + static_cast<std::ptrdiff_t>(size_) * (size_ - kWhiteRows);
    std::fill(first, pixels_.end(), std::uint8_t{255});
}

glm::vec2 FontAtlas::whiteUv() const {
    const float texel = 1.0f / static_cast<float>(size_);
    // The vertical middle of the band, as far as possible from the texels that are not white. Any
    // u would do, as the rows span the full width.
    return {0.5f, (static_cast<float>(size_) - static_cast<float>(kWhiteRows) * 0.5f) * texel};
}

const FontAtlas::Glyph* FontAtlas::find(char32_t codepoint) const {
    for (const Range& r : ranges_) {
        if (codepoint >= r.first && codepoint < r.first + static_cast<char32_t>(r.count)) {
            // For U+00E9 the second range gives 95 + (0xE9 - 0xA0) = 168.
            const Glyph& g = glyphs_[static_cast<size_t>(r.offset) + (codepoint - r.first)];
            return g.present ? &g : nullptr;
        }
    }
    return nullptr;
}

const FontAtlas::Glyph& FontAtlas::glyphOrFallback(char32_t codepoint) const {
    if (const Glyph* g = find(codepoint)) return *g;
    // Static because a reference to it is returned; it serves fonts that have no '?' either.
    static const Glyph kNothing;
    const Glyph* q = find(U'?');
    return q ? *q : kNothing;
}

bool FontAtlas::hasGlyph(char32_t codepoint) const { return find(codepoint) != nullptr; }

// Bad input never stops decoding: each undecodable byte gives one replacement and the scan moves
// on by one. For the bytes C3 A9, the lead leaves 3 and the next byte adds 0x29, so (3 << 6) |
// 0x29 = 0xE9.
std::vector<char32_t> FontAtlas::decodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    // Enough for any input, since every code point uses up at least one byte.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) cp = b;
        else if ((b & 0xE0) == 0xC0) extra = 1, cp = b & 0x1F;
        else if ((b & 0xF0) == 0xE0) extra = 2, cp = b & 0x0F;
        else if ((b & 0xF8) == 0xF0) extra = 3, cp = b & 0x07;
        else {
            // A continuation byte without a lead, or a value from 0xF8 up.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the string fails here, before the loop could index past
        // it.
        bool good = i + static_cast<size_t>(extra) < s.size();
        for (int k = 1; good && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) good = false;
            else cp = (cp << 6) | (c & 0x3F);
        }
        if (!good) {
            out.push_back(kReplacement);
            ++i;  // resynchronise on the next byte
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::vector<GlyphQuad> FontAtlas::layout(std::string_view utf8, float pixelHeight) const {
    std::vector<GlyphQuad> quads;
    // Written as a negation so that NaN is refused too.
    if (!(pixelHeight > 0)) return quads;
    const float k = pixelHeight / baked_;
    glm::vec2 pen{0.0f};
    for (char32_t cp : decodeUtf8(utf8)) {
        if (cp == U'\n') {
            // y runs up, so later lines have lower baselines; the first one is at 0.
            pen = {0.0f, pen.y - lineHeight(pixelHeight)};
            continue;
        }
        if (cp == U'\r') continue;
        const Glyph& g = glyphOrFallback(cp);
        // Blank glyphs such as the space give no quad but still move the pen below.
        if (g.max.x > g.min.x && g.max.y > g.min.y)
            quads.push_back({pen + g.min * k, pen + g.max * k, g.uvMin, g.uvMax});
        pen.x += g.advance * k;
    }
    return quads;
}

// Must treat '\n', '\r' and advances as layout does, or aligned text would drift from its measured
// width.
float FontAtlas::measureWidth(std::string_view utf8, float pixelHeight) const {
    if (!(pixelHeight > 0)) return 0;
    const float k = pixelHeight / baked_;
    float widest = 0, line = 0;
    for (char32_t cp : decodeUtf8(utf8)) {
        if (cp == U'\n') {
            widest = std::max(widest, line);
            line = 0;
        } else if (cp != U'\r') {
            line += glyphOrFallback(cp).advance * k;
        }
    }
    // The last line has no newline to close it, so it is compared here.
    return std::max(widest, line);
}

int FontAtlas::lineCount(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    // A trailing newline opens one more, empty line: "a\n" counts as 2.
    return 1 + static_cast<int>(std::count(utf8.begin(), utf8.end(), '\n'));
}

} // namespace ta
