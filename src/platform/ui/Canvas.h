// The root of a UI: a screen-space overlay scaled from a reference resolution (1920 x 1080) to the
// screen (matching width and height half and half, or expanding so the whole reference fits any
// shape, portrait included, with a reference of its own there if asked), or a canvas placed in the
// world (a tank's health bar). Later siblings draw over earlier ones; between canvases the sort
// order decides.
#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/ui/UiDrawItem.h"

namespace ta {

class RectTransform;

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    // MatchWidthOrHeight blends the two sides' scales; Expand takes the smaller one, so the canvas
    // is never narrower nor lower than the reference and a layout made for it is never cut.
    enum class ScaleMode { MatchWidthOrHeight, Expand };
    static constexpr glm::vec2 kReferenceResolution{1920.0f, 1080.0f};
    static constexpr float kMatchWidthOrHeight = 0.5f;

    RenderMode renderMode() const { return mode_; }
    void setRenderMode(RenderMode mode);
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);
    const glm::vec2& referenceResolution() const { return reference_; }
    void setReferenceResolution(const glm::vec2& resolution);
    // The reference on a screen taller than wide, for a layout that reflows there (its corners
    // grouped closer): bigger controls on a portrait screen. None: the one reference everywhere.
    const std::optional<glm::vec2>& portraitReference() const { return portraitReference_; }
    void setPortraitReference(const glm::vec2& resolution);

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The scale factor for a screen of this size.
    static float scaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float match = kMatchWidthOrHeight);
    static float expandFactorFor(const glm::vec2& screen, const glm::vec2& reference);
    // Places the canvas over the screen again if the screen changed since it last did. The event
    // system and collectDrawList call it; call it after Screen::setSize to read rectangles at once.
    void fitToScreen();

    // Every active graphic below the canvas, in draw order (depth first, parents before children,
    // earlier siblings before later ones), with its matrix, rectangles and colour.
    void collectDrawList(std::vector<UiDrawItem>& out);

    RectTransform& rectTransform() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void place(const glm::vec2& screen);
    float factorFor(const glm::vec2& screen) const;
    const glm::vec2& referenceFor(const glm::vec2& screen) const;

    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    int sortOrder_ = 0;
    ScaleMode scaleMode_ = ScaleMode::MatchWidthOrHeight;
    glm::vec2 reference_ = kReferenceResolution;
    std::optional<glm::vec2> portraitReference_;
    unsigned fittedVersion_ = 0;
};

} // namespace ta
