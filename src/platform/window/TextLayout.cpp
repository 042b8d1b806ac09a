/*
 * Turns a text into positioned glyph quads in two stages: breakLines() cuts it into lines, and
 * place() measures each line and sets it on its own baseline, working downwards from the block's
 * top. The same font and pixel height must serve both stages, or the breaks would not match the
 * widths drawn. widenThinGlyphs() is a separate step on the finished quads.
 */
#include "platform/window/TextLayout.h"

namespace ta {

namespace {
// Splits at spaces, keeping each word's leading spaces with it so that widths add up.
std::vector<std::string> words(std::string_view line) {
    // A space starts a new piece only after a non-space, so "a  bc d" gives "a", "  bc" and " d".
    // Joined again, the pieces restore the line exactly.
    std::vector<std::string> out;
    std::string current;
    for (char c : line) {
        if (c == ' ' && !current.empty() && current.back() != ' ') {
            out.push_back(current);
            current.clear();
        }
        current += c;
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

std::string trimLeadingSpaces(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}
} // namespace

std::vector<std::string> TextLayout::breakLines(const FontAtlas& font, std::string_view text, float pixelHeight,
                                                float width, bool wrap) {
    std::vector<std::string> lines;
    size_t start = 0;
    // With <= an empty text still gives one empty line, and "a\n" gives "a" and an empty line. The
    // result is thus never empty, which place() relies on when it subtracts one from the line
    // count.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        // A width of zero counts as no limit, so text placed around a point is not broken at each
        // word.
        if (!wrap || width <= 0 || font.measureWidth(paragraph, pixelHeight) <= width) {
            lines.emplace_back(paragraph);
        } else {
            std::string line;
            for (const std::string& w : words(paragraph)) {
                const std::string candidate = line + w;
                // The check for an empty line keeps an overlong first word from pushing a blank
                // line ahead of it. Leading spaces are trimmed only at a wrap, so a paragraph's
                // own indentation survives.
                if (!line.empty() && font.measureWidth(candidate, pixelHeight) > width) {
                    lines.push_back(line);
                    line = trimLeadingSpaces(w);  // a single long word still gets a line of its own
                } else {
                    line = candidate;
                }
            }
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

std::vector<GlyphQuad> TextLayout::place(const FontAtlas& font, std::string_view text, float pixelHeight,
                                         const Rect& box, TextAnchor anchor, bool wrap) {
    std::vector<GlyphQuad> quads;
    // Written as a negation so that a NaN height is refused too.
    if (text.empty() || !(pixelHeight > 0)) return quads;
    const std::vector<std::string> lines = breakLines(font, text, pixelHeight, box.width(), wrap);
    const glm::vec2 fraction = textAnchorFraction(anchor);
    const float ascent = font.ascent(pixelHeight), descent = font.descent(pixelHeight);
    const float step = font.lineHeight(pixelHeight);
    const float blockHeight = static_cast<float>(lines.size() - 1) * step + ascent - descent;
    // The block's top edge: at the box's top for upper anchors, its bottom at the box's bottom
    // for lower ones, centred between.
    const float top = box.min.y + box.height() * fraction.y + blockHeight * (1.0f - fraction.y);
    // Two lines with step 20, ascent 15 and descent -5 make a block 40 high. Centred in a box from
    // 0 to 100, its top is 70, the baselines are 55 and 35, and the bottom is 30.
    float baseline = top - ascent;
    for (const std::string& line : lines) {
        const float lineWidth = font.measureWidth(line, pixelHeight);
        const float left = box.min.x + (box.width() - lineWidth) * fraction.x;
        for (GlyphQuad q : font.layout(line, pixelHeight)) {
            q.min += glm::vec2(left, baseline);
            q.max += glm::vec2(left, baseline);
            quads.push_back(q);
        }
        baseline -= step;
    }
    return quads;
}

void TextLayout::widenThinGlyphs(std::vector<GlyphQuad>& quads, float minWidth) {
    for (GlyphQuad& q : quads) {
        const float width = q.max.x - q.min.x;
        if (width >= minWidth) continue;
        // Half the shortfall goes to each side: a glyph 0.4 wide with a minimum of 1 grows by 0.3
        // left and right.
        const float grow = (minWidth - width) * 0.5f;
        q.min.x -= grow;
        q.max.x += grow;
    }
}

} // namespace ta
