// Places the glyphs of a text in a box: lines broken at '\n' and, when wrapping, between words
// that would overflow the box's width; each line aligned by the anchor, the block likewise.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"
#include "platform/window/FontAtlas.h"

namespace ta {

class TextLayout {
public:
    // Glyph quads in the box's coordinates (y up). A box of zero size places the text around
    // its corner point by the anchor (3D text).
    static std::vector<GlyphQuad> place(const FontAtlas& font, std::string_view text, float pixelHeight,
                                        const Rect& box, TextAnchor anchor, bool wrap);
    // Widens glyphs narrower than `minWidth` about their centres (their texture span kept), so
    // that thin letters such as 'I' and 'l' still cover a pixel in small text.
    static void widenThinGlyphs(std::vector<GlyphQuad>& quads, float minWidth);
    // The lines the text breaks into in a box this wide (no limit when not wrapping).
    static std::vector<std::string> breakLines(const FontAtlas& font, std::string_view text, float pixelHeight,
                                               float width, bool wrap);
};

} // namespace ta
