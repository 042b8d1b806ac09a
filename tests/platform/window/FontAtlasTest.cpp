// The baked font: decoding, glyph layout, measuring and the fallback for missing characters.
#include <gtest/gtest.h>

#include <memory>

#include "platform/window/FontAtlas.h"
#include "platform/window/TextLayout.h"

namespace ta {
namespace {

// Follows text from UTF-8 bytes to code points, then to glyph quads that point into a baked
// coverage texture, and last to lines wrapped and aligned inside a box. One atlas is loaded for
// the suite and shared through a const reference; its tests are skipped when loading gave nothing.
// Decoding and failed loads go through static calls and run without the shared atlas. Most
// expectations compare measurements with each other, because exact widths depend on the installed
// font file.
class FontAtlasTest : public ::testing::Test {
protected:
    // release() hands ownership to the raw static pointer, so TearDownTestSuite has to delete it.
    // A failed load leaves the pointer null.
    static void SetUpTestSuite() { font_ = FontAtlas::loadDefault().release(); }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    // Skipping here keeps the test body from running, so font() is not called on a null pointer.
    void SetUp() override {
        if (!font_) GTEST_SKIP() << "DejaVuSans.ttf is not installed (Debian package fonts-dejavu-core)";
    }
    static const FontAtlas& font() { return *font_; }
    static FontAtlas* font_;
};
FontAtlas* FontAtlasTest::font_ = nullptr;

TEST(FontAtlasDecode, Utf8) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // Each byte that fits no complete sequence becomes one U+FFFD: E2 announces three bytes, so
    // with only 82 after it both bytes are replaced. A broken sequence must not swallow the next
    // character, hence the kept "A". Two literals are split because a hex escape would otherwise
    // take in the following b or A as another digit.
    const Case cases[] = {
        {"ascii", "Tank", U"Tank"},
        {"two bytes", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"three bytes", "5\xE2\x82\xAC", U"5\u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"stray continuation", "a\x80" "b", U"a\uFFFDb"},
        {"truncated at the end", "a\xE2\x82", U"a\uFFFD\uFFFD"},
        {"interrupted sequence", "\xC3" "A", U"\uFFFDA"},
    };
    for (const Case& c : cases) {
        const std::vector<char32_t> got = FontAtlas::decodeUtf8(c.bytes);
        EXPECT_EQ(std::u32string(got.begin(), got.end()), c.expected) << c.name;
    }
}

TEST(FontAtlasLoad, MissingOrBrokenFileGivesNoAtlas) {
    // Failing to open and failing to parse are both reported as a null pointer.
    EXPECT_EQ(FontAtlas::load("/nonexistent/font.ttf"), nullptr);
    EXPECT_EQ(FontAtlas::load("/proc/self/cmdline"), nullptr);  // readable, but not a font
}

TEST_F(FontAtlasTest, BakesIntoTheTextureWithCoverage) {
    // One byte of coverage per texel, so the byte count equals the area.
    EXPECT_EQ(font().pixels().size(), static_cast<size_t>(font().width()) * font().height());
    size_t inked = 0;
    for (std::uint8_t p : font().pixels()) inked += p > 0;
    EXPECT_GT(inked, 1000u);
    // Reaches past ASCII to an accented letter, a barred capital and the ellipsis; the cast prints
    // the code point on failure.
    for (char32_t c : {U'A', U'z', U'0', U'?', U'\u00E9', U'\u0110', U'\u2026'}) EXPECT_TRUE(font().hasGlyph(c)) << static_cast<int>(c);
}

TEST_F(FontAtlasTest, GlyphsRunLeftToRightOnTheBaseline) {
    const auto quads = font().layout("Hi!", 20.0f);
    ASSERT_EQ(quads.size(), 3u);
    for (size_t i = 1; i < quads.size(); ++i) EXPECT_GT(quads[i].min.x, quads[i - 1].min.x);
    // Capitals stand on the baseline and reach up about the cap height.
    EXPECT_NEAR(quads[0].min.y, 0.0f, 1.5f);
    EXPECT_GT(quads[0].max.y, 10.0f);
    EXPECT_LT(quads[0].max.y, 20.0f);
    // Texture rows run from the top, so the bottom of a glyph has the larger v.
    EXPECT_GT(quads[0].uvMin.y, quads[0].uvMax.y);
}

TEST_F(FontAtlasTest, WidthGrowsWithSizeAndSpacesCount) {
    // Width must scale linearly with size, so tripling 10 to 30 triples it. Rounding advances to
    // whole pixels at each size could break this.
    const float w10 = font().measureWidth("Tank Arena", 10.0f);
    EXPECT_NEAR(font().measureWidth("Tank Arena", 30.0f), 3.0f * w10, 0.01f);
    EXPECT_GT(font().measureWidth("Tank  Arena", 10.0f), w10);
    // Sizes of zero or less yield no width and no quads, not mirrored text.
    EXPECT_EQ(font().measureWidth("anything", 0.0f), 0.0f);
    EXPECT_TRUE(font().layout("anything", -3.0f).empty());
}

TEST_F(FontAtlasTest, NewlinesStackLinesDownwards) {
    EXPECT_EQ(font().lineCount(""), 0);
    EXPECT_EQ(font().lineCount("a\nb\nc"), 3);
    const auto quads = font().layout("A\nA", 16.0f);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].min.x, quads[1].min.x);
    // Y grows upwards, so the first line minus the second is a positive line height.
    EXPECT_NEAR(quads[0].min.y - quads[1].min.y, font().lineHeight(16.0f), 1e-3f);
    // The width of several lines is that of the widest one, not their sum.
    EXPECT_FLOAT_EQ(font().measureWidth("AA\nA", 16.0f), font().measureWidth("AA", 16.0f));
}

TEST_F(FontAtlasTest, MissingCharactersShowAsQuestionMarks) {
    // The comparison below means something only while the atlas lacks this character, so the test
    // stops here if it has it.
    ASSERT_FALSE(font().hasGlyph(U'\u4E2D'));
    EXPECT_FLOAT_EQ(font().measureWidth("\xE4\xB8\xAD", 20.0f), font().measureWidth("?", 20.0f));
    const auto missing = font().layout("\xE4\xB8\xAD", 20.0f);
    const auto question = font().layout("?", 20.0f);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].uvMin, question[0].uvMin);
}

// The corners start inverted so that the first quad replaces both. An empty list would return a
// negative size.
Rect boundsOf(const std::vector<GlyphQuad>& quads) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const GlyphQuad& q : quads) {
        lo = glm::min(lo, q.min);
        hi = glm::max(hi, q.max);
    }
    return {lo, hi - lo};
}

TEST_F(FontAtlasTest, LayoutAlignsTheBlockInItsBox) {
    // The box spans x 100 to 500 and y 50 to 250, so its centre is (300, 150) and upper anchors
    // aim at y 250.
    const Rect box{{100.0f, 50.0f}, {400.0f, 200.0f}};
    struct Case {
        TextAnchor anchor;
        int column, row;  // 0 left/top, 1 centre, 2 right/bottom
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},   {TextAnchor::UpperCenter, 1, 0}, {TextAnchor::UpperRight, 2, 0},
                          {TextAnchor::MiddleLeft, 0, 1},  {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
                          {TextAnchor::LowerLeft, 0, 2},   {TextAnchor::LowerCenter, 1, 2}, {TextAnchor::LowerRight, 2, 2}};
    const float slack = 6.0f;  // side bearings and the descender's room
    for (const Case& c : cases) {
        const Rect ink = boundsOf(TextLayout::place(font(), "Tank", 30.0f, box, c.anchor, true));
        SCOPED_TRACE(static_cast<int>(c.anchor));
        // Left, centre or right edge of the ink against the same place of the box.
        const float inkX = c.column == 0 ? ink.min.x : c.column == 1 ? ink.center().x : ink.max().x;
        const float boxX = c.column == 0 ? box.min.x : c.column == 1 ? box.center().x : box.max().x;
        EXPECT_NEAR(inkX, boxX, slack);
        // Vertically the ink sits inside the line's ascent and descent, so a little more room.
        const float inkY = c.row == 0 ? ink.max().y : c.row == 1 ? ink.center().y : ink.min.y;
        const float boxY = c.row == 0 ? box.max().y : c.row == 1 ? box.center().y : box.min.y;
        EXPECT_NEAR(inkY, boxY, c.row == 1 ? slack : slack + 4.0f);
        EXPECT_TRUE(ink.min.x >= box.min.x - 1 && ink.max().x <= box.max().x + 1);
    }
}

TEST_F(FontAtlasTest, WrapsBetweenWordsThatWouldOverflow) {
    const float size = 20.0f;
    // The limit comes from a measured word, so the expected breaks do not hang on one font's
    // metrics.
    const float oneWord = font().measureWidth("battle", size);
    const auto lines = TextLayout::breakLines(font(), "battle tank battle", size, oneWord * 2.0f, true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "battle tank");  // " tank" is narrower than "battle"; a second "battle" is not
    EXPECT_EQ(lines[1], "battle");
    // Too long a word keeps a line of its own rather than vanishing; explicit breaks stay.
    EXPECT_EQ(TextLayout::breakLines(font(), "a extraordinarily b", size, oneWord, true),
              (std::vector<std::string>{"a", "extraordinarily", "b"}));
    // With a limit this wide only the newline can break the text; in the next check wrapping is
    // off, so a limit of 1 has no effect.
    EXPECT_EQ(TextLayout::breakLines(font(), "one\ntwo", size, 1e6f, true), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(TextLayout::breakLines(font(), "no wrap here at all", size, 1.0f, false).size(), 1u);
}

TEST_F(FontAtlasTest, WhiteRowsAreFullCoverageAndNoGlyphReachesThem) {
    const int size = font().width();
    const glm::vec2 white = font().whiteUv();
    const int cx = static_cast<int>(white.x * static_cast<float>(size)), cy = static_cast<int>(white.y * static_cast<float>(size));
    // The texel sampled and its neighbours (linear filtering reads them too).
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            EXPECT_EQ(font().pixels()[static_cast<size_t>((cy + dy) * size + cx + dx)], 255) << dx << "," << dy;
    std::string everyCharacter;
    for (char c = ' '; c <= '~'; ++c) everyCharacter += c;
    const float whiteTop = 1.0f - 2.0f * FontAtlas::kWhiteRows / static_cast<float>(size);
    for (const GlyphQuad& q : font().layout(everyCharacter + "\u00E9\u0110\u2026", 20.0f))
        EXPECT_LE(q.uvMin.y, whiteTop);  // uvMin is the glyph's lowest texture row
}

TEST_F(FontAtlasTest, SmallTextKeepsEveryGlyphAtLeastAPixelWide) {
    struct Case {
        const char* text;
        float pixelHeight;
    };
    // Capitals of the menu's counters at the sizes a portrait screen scales them to, and thin
    // lower-case letters.
    const Case cases[] = {{"COINS", 6.0f}, {"COINS", 8.0f}, {"CARDS", 5.0f}, {"il1!", 7.0f}, {"COINS", 40.0f}};
    for (const Case& c : cases) {
        const auto before = TextLayout::place(font(), c.text, c.pixelHeight, {{0, 0}, {200, 50}}, TextAnchor::MiddleCenter, false);
        auto after = before;
        TextLayout::widenThinGlyphs(after, 1.0f);
        ASSERT_EQ(after.size(), before.size()) << c.text;
        for (size_t i = 0; i < after.size(); ++i) {
            SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.pixelHeight) + ", glyph " + std::to_string(i));
            const float width = after[i].max.x - after[i].min.x;
            EXPECT_GE(width, 1.0f - 1e-4f);
            EXPECT_NEAR((after[i].min.x + after[i].max.x) * 0.5f, (before[i].min.x + before[i].max.x) * 0.5f, 1e-4f);
            // Wide glyphs and every texture span stay as laid out.
            if (before[i].max.x - before[i].min.x >= 1.0f) {
                EXPECT_EQ(after[i].min.x, before[i].min.x);
            }
            EXPECT_EQ(after[i].uvMin, before[i].uvMin);
            EXPECT_EQ(after[i].uvMax, before[i].uvMax);
        }
    }
    // The 'I' of "COINS" at 6 px is the thin one that used to vanish.
    const auto coins = font().layout("COINS", 6.0f);
    ASSERT_EQ(coins.size(), 5u);
    EXPECT_LT(coins[2].max.x - coins[2].min.x, 1.0f);
}

} // namespace
} // namespace ta
