/*
 * Draws the canvases of a RenderWorld, either over the screen in pixels or in the world through a
 * camera. Both entry points go through drawCanvases(), which collects the items of one render
 * mode, and drawItems(), which sets the GL state and feeds each image or text to the shared batch.
 * Corners are transformed to world space on the CPU, so items with different matrices can share a
 * draw call. Item order decides what covers what, since depth testing is off.
 */
#include "platform/window/UiPass.h"

#include <algorithm>
#include <cmath>

#include <GL/glcorearb.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/RenderWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/window/GlFont.h"
#include "platform/window/QuadBatch.h"
#include "platform/window/SpriteTextures.h"
#include "platform/window/TextLayout.h"

namespace ta {

namespace {
constexpr float kMinGlyphPixels = 1.0f;

glm::vec3 toWorld(const glm::mat4& m, const glm::vec2& local) { return glm::vec3(m * glm::vec4(local, 0.0f, 1.0f)); }

glm::vec2 uvOf(const Rect& rect, const glm::vec2& p) {
    // A rectangle without width or height yields 0 instead of a division by zero.
    return {rect.width() > 0 ? (p.x - rect.min.x) / rect.width() : 0.0f,
            rect.height() > 0 ? (p.y - rect.min.y) / rect.height() : 0.0f};
}

void beginUiState() {
    glDisable(GL_DEPTH_TEST);
    // Culling has to be off: quads wind counter-clockwise but the radial fan clockwise, and a
    // world canvas may be seen from behind.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage builds up correctly: 0.5 drawn over
    // 1 gives 0.5 + 0.5 = 1, where the colour factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Where a ray from the centre at `angle` (clockwise from up) leaves the rectangle.
glm::vec2 edgePoint(const Rect& r, float angle) {
    const glm::vec2 half = r.size * 0.5f;
    const glm::vec2 d{std::sin(angle), std::cos(angle)};
    // The distances along the ray to the side edges and to the top or bottom edge; the nearer one
    // is where it leaves. A ray parallel to an edge gets a huge distance, so the other wins. In a
    // 4 x 2 rectangle at a quarter turn tx is 2 and ty is 1e30, which gives the middle of the
    // right edge.
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return r.center() + d * std::min(tx, ty);
}
} // namespace

Rect UiPass::fitAspect(const Rect& rect, const glm::vec2& spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width() <= 0 || rect.height() <= 0) return rect;
    // The smaller ratio makes both sides fit: a 200 x 100 sprite in a 100 x 100 rectangle scales
    // by 0.5 to 100 x 50, leaving 25 free above and below.
    const float scale = std::min(rect.width() / spriteSize.x, rect.height() / spriteSize.y);
    const glm::vec2 size = spriteSize * scale;
    return {rect.center() - size * 0.5f, size};
}

// Cuts the rectangle and its texture span by the same share, so the picture is uncovered rather
// than squeezed. At width 200, amount 0.25 and origin 1, the shown part is 50 wide, starts 150
// from the left and takes u from 0.75 to 1. Images that are not filled, and other fill methods,
// keep the whole rectangle.
void UiPass::straightFill(const Image& image, const Rect& rect, Rect& shown, Rect& uv) {
    shown = rect;
    uv = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    if (image.type() != Image::Type::Filled) return;
    const float t = image.fillAmount();
    const bool fromFar = image.fillOrigin() == 1;  // right for horizontal, top for vertical
    if (image.fillMethod() == Image::FillMethod::Horizontal) {
        shown.size.x = rect.width() * t;
        uv.size.x = t;
        if (fromFar) {
            shown.min.x = rect.max().x - shown.size.x;
            uv.min.x = 1.0f - t;
        }
    } else if (image.fillMethod() == Image::FillMethod::Vertical) {
        shown.size.y = rect.height() * t;
        uv.size.y = t;
        if (fromFar) {
            shown.min.y = rect.max().y - shown.size.y;
            uv.min.y = 1.0f - t;
        }
    }
}

// Returns a flat list of points, three per triangle, sweeping clockwise from the top centre. A
// square at amount 0.5 ends at pi and uses the angles 0, pi/4, 3pi/4 and pi, hence three
// triangles.
std::vector<glm::vec2> UiPass::radialFan(const Rect& rect, float amount) {
    std::vector<glm::vec2> corners;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f || rect.width() <= 0 || rect.height() <= 0) return corners;
    const float end = amount * glm::two_pi<float>();
    // Between consecutive angles the sweep stays on one edge, so straight triangles are exact
    // when the rectangle's corners are among the angles.
    const float corner = std::atan2(rect.width(), rect.height());
    std::vector<float> angles{0.0f};
    // The four corners come in ascending order, and those at or beyond the end are left out, so
    // the list stays sorted when the end is appended.
    for (float a : {corner, glm::pi<float>() - corner, glm::pi<float>() + corner, glm::two_pi<float>() - corner})
        if (a < end) angles.push_back(a);
    angles.push_back(end);
    const glm::vec2 centre = rect.center();
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        if (angles[i + 1] <= angles[i]) continue;
        corners.insert(corners.end(), {centre, edgePoint(rect, angles[i]), edgePoint(rect, angles[i + 1])});
    }
    return corners;
}

void UiPass::drawOverlays(RenderWorld& world, const glm::ivec2& screen) {
    // One unit is one pixel with the origin at the bottom left, the same coordinates the batch's
    // clip uses.
    const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(screen.x), 0.0f, static_cast<float>(screen.y),
                                        -kOverlayDepthRange, kOverlayDepthRange);
    // drawText() reads this flag to decide on widening thin glyphs, so it may be set only while
    // the matrix works in pixels.
    inPixels_ = true;
    drawCanvases(world, Canvas::RenderMode::ScreenSpaceOverlay, pixels);
    inPixels_ = false;
}

void UiPass::drawWorldCanvases(RenderWorld& world, const CameraView& camera) {
    drawCanvases(world, Canvas::RenderMode::WorldSpace, camera.viewProjection);
}

void UiPass::drawCanvases(RenderWorld& world, Canvas::RenderMode mode, const glm::mat4& matrix) {
    // All canvases of one mode in one list: the batch then runs on across them in their order.
    items_.clear();
    for (Canvas* canvas : world.rootCanvases())
        if (canvas->renderMode() == mode) canvas->collectDrawList(items_);
    drawItems(items_, matrix);
}

void UiPass::drawItems(const std::vector<UiDrawItem>& items, const glm::mat4& matrix) {
    if (items.empty()) return;
    beginUiState();
    batch_.begin(matrix);
    for (const UiDrawItem& item : items) {
        // Skipped before the clip or texture is set, so an invisible item cannot split a batch.
        if (item.color.a <= 0.0f) continue;
        // An item without a clip must pass nullopt, or it would keep the clip of the item before
        // it.
        batch_.setClip(item.clipped ? std::optional<Rect>(item.clipRect) : std::nullopt);
        if (item.image) drawImage(item);
        else if (item.text) drawText(item);
    }
    batch_.end();
}

void UiPass::drawImage(const UiDrawItem& item) {
    const Image& image = *item.image;
    const GlTexture* texture = textures_.get(image.sprite());
    // An image without a texture samples the white spot of a font atlas, so plain boxes and text
    // can share one draw call. With no font either, the null texture makes the batch use its own
    // white one.
    const GlFont* flat = texture ? nullptr : flatFont();
    batch_.setTexture(flat ? &flat->texture() : texture);
    Rect rect = item.localRect;
    // Fitting comes before the fill, so the fill amount is a share of the visible picture and not
    // of the layout rectangle.
    if (image.preserveAspect() && image.sprite()) rect = fitAspect(rect, glm::vec2(image.sprite()->size()));
    if (image.type() == Image::Type::Filled && image.fillMethod() == Image::FillMethod::Radial360) {
        const std::vector<glm::vec2> fan = radialFan(rect, image.fillAmount());
        for (size_t i = 0; i + 2 < fan.size(); i += 3) {
            BatchVertex v[3];
            for (int k = 0; k < 3; ++k)
                v[k] = {toWorld(item.worldMatrix, fan[i + k]), flat ? flat->atlas().whiteUv() : uvOf(rect, fan[i + k]),
                        item.color};
            batch_.triangle(v[0], v[1], v[2]);
        }
        return;
    }
    Rect shown, uv;
    straightFill(image, rect, shown, uv);
    // A fill amount of 0 ends here and adds no vertices.
    if (shown.width() <= 0 || shown.height() <= 0) return;
    const glm::vec3 corners[4] = {toWorld(item.worldMatrix, shown.min),
                                  toWorld(item.worldMatrix, {shown.max().x, shown.min.y}),
                                  toWorld(item.worldMatrix, shown.max()),
                                  toWorld(item.worldMatrix, {shown.min.x, shown.max().y})};
    if (flat) {
        const glm::vec2 white = flat->atlas().whiteUv();
        const glm::vec2 uvs[4] = {white, white, white, white};
        batch_.quad(corners, uvs, item.color);
        return;
    }
    const glm::vec2 uvs[4] = {uv.min, {uv.max().x, uv.min.y}, uv.max(), {uv.min.x, uv.max().y}};
    batch_.quad(corners, uvs, item.color);
}

// Prefers the font whose atlas the batch already has. Bold text, a plain box and bold text again
// then stay in one draw under the same clip, where the regular atlas would cause two texture
// changes.
const GlFont* UiPass::flatFont() const {
    if (bold_ && batch_.texture() == &bold_->texture()) return bold_;
    return regular_ ? regular_ : bold_;
}

void UiPass::drawText(const UiDrawItem& item) {
    const Text& text = *item.text;
    // Bold text falls back to the regular font when there is no bold one.
    const GlFont* font = text.bold() && bold_ ? bold_ : regular_;
    if (!font || text.text().empty()) return;
    batch_.setTexture(&font->texture());
    // Layout happens in the item's local units; the world matrix scales the finished quads
    // afterwards.
    auto quads = TextLayout::place(font->atlas(), text.text(), static_cast<float>(text.fontSize()), item.localRect,
                                   text.alignment(), true);
    if (inPixels_) {
        // A glyph under a pixel wide can fall between pixel centres and vanish.
        const float pixelsPerUnit = glm::length(glm::vec3(item.worldMatrix[0]));
        // The length of the matrix's x column is the number of pixels per local unit. At scale 2
        // the minimum is 0.5 units, which becomes one pixel once transformed; a scale of 0 is left
        // out because of the division.
        if (pixelsPerUnit > 0) TextLayout::widenThinGlyphs(quads, kMinGlyphPixels / pixelsPerUnit);
    }
    for (const GlyphQuad& q : quads) {
        const glm::vec3 corners[4] = {toWorld(item.worldMatrix, q.min), toWorld(item.worldMatrix, {q.max.x, q.min.y}),
                                      toWorld(item.worldMatrix, q.max), toWorld(item.worldMatrix, {q.min.x, q.max.y})};
        const glm::vec2 uvs[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
        batch_.quad(corners, uvs, item.color);
    }
}

} // namespace ta
