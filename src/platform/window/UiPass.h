// Draws canvases: images as tinted quads or sprite textures (simple, preserved aspect, or filled
// horizontally, vertically or radially), texts with the font atlas, clipped by masks. Flat
// rectangles sample the font atlas's white rows, so they batch with the text around them.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Canvas.h"
#include "platform/ui/UiDrawItem.h"
#include "platform/window/CameraView.h"

namespace ta {

class GlFont;
class Image;
class QuadBatch;
class RenderWorld;
class SpriteTextures;
class Text;

class UiPass {
public:
    static constexpr float kOverlayDepthRange = 10000.0f;

    UiPass(QuadBatch& batch, SpriteTextures& textures, const GlFont* regular, const GlFont* bold)
        : batch_(batch), textures_(textures), regular_(regular), bold_(bold) {}

    // Screen-space canvases over everything, in the world's canvas order.
    void drawOverlays(RenderWorld& world, const glm::ivec2& screen);
    // Canvases placed in the world, seen by one camera.
    void drawWorldCanvases(RenderWorld& world, const CameraView& camera);
    // One list of elements; `matrix` takes world points to clip space.
    void drawItems(const std::vector<UiDrawItem>& items, const glm::mat4& matrix);

    // The part of an image's local rectangle that a filled image shows, for the straight
    // fills (the whole rectangle for other types); uvs likewise.
    static void straightFill(const Image& image, const Rect& rect, Rect& shown, Rect& uv);
    // The rectangle a sprite of this size fills when keeping its aspect inside `rect`.
    static Rect fitAspect(const Rect& rect, const glm::vec2& spriteSize);
    // Triangles (as corner triples in local coordinates) of a radial fill sweeping clockwise
    // from the top by `amount` of a turn.
    static std::vector<glm::vec2> radialFan(const Rect& rect, float amount);

private:
    void drawCanvases(RenderWorld& world, Canvas::RenderMode mode, const glm::mat4& matrix);
    void drawImage(const UiDrawItem& item);
    void drawText(const UiDrawItem& item);
    // The font whose white rows a flat rectangle samples: the one already bound when there is,
    // so runs of text and flat rectangles stay one draw call.
    const GlFont* flatFont() const;

    QuadBatch& batch_;
    SpriteTextures& textures_;
    const GlFont* regular_;
    const GlFont* bold_;
    std::vector<UiDrawItem> items_;
    bool inPixels_ = false;  // drawing screen-space canvases, whose units are pixels times their scale
};

} // namespace ta
