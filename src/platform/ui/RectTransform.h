// The rectangle of a UI element, placed relative to its parent's rectangle by anchors, a pivot, an
// anchored position and a size delta. The object's Transform stays the truth for the hierarchy,
// the local position (the pivot's place in the parent's rectangle) and the local scale.
//
// On a screen-space canvas world coordinates are screen pixels (origin bottom left): the canvas
// places and scales its own transform so that a UI object's world position is its pivot's screen
// point. Game code may therefore set an element's position to a screen point directly.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/ui/Rect.h"

namespace ta {

class Camera;
class Canvas;

class RectTransform : public Component {
public:
    // Anchors are fractions of the parent's rectangle: (0, 0) its bottom left, (1, 1) its top right.
    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    // Changing anchors, pivot or size keeps every anchored position (this one and those below).
    void setAnchorMin(const glm::vec2& a);
    void setAnchorMax(const glm::vec2& a);
    void setAnchors(const glm::vec2& min, const glm::vec2& max);
    // The point of this rectangle that sits at the anchored position, as a fraction of its size.
    const glm::vec2& pivot() const { return pivot_; }
    void setPivot(const glm::vec2& p);
    // Size beyond the span of the anchors (the whole size when both anchors are one point).
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(const glm::vec2& s);

    // The pivot's offset from the anchors' reference point, in the parent's units.
    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(const glm::vec2& p);
    // The rectangle's size in its own units (before its scale).
    glm::vec2 size() const;
    // Sets the size delta so that the size becomes `s`.
    void setSize(const glm::vec2& s);
    // The rectangle in local coordinates (pivot at the origin).
    Rect rect() const;
    // The same, given the parent's rectangle (walks down a tree without climbing back up).
    Rect rectWithin(const Rect& parent) const;

    // The screen rectangle in pixels (bounds of the four corners, so a rotated element gets the box
    // around it). Meaningful on a screen-space canvas.
    Rect screenRect() const;
    // Screen pixels to this rectangle's local coordinates and back. With a world-space canvas pass
    // the camera that looks at it; false when the point does not reach the rectangle's plane.
    bool screenPointToLocalPoint(const glm::vec2& screen, glm::vec2& local, const Camera* camera = nullptr) const;
    glm::vec2 localPointToScreenPoint(const glm::vec2& local, const Camera* camera = nullptr) const;
    bool containsScreenPoint(const glm::vec2& screen, const Camera* camera = nullptr) const;

    // The parent's rectangle in the parent's local coordinates; an empty one at the origin when the
    // parent has no RectTransform.
    Rect parentRect() const;
    // The nearest canvas at or above this object, or null.
    Canvas* canvas() const;

    void awake() override;
    void onDestroy() override;

private:
    glm::vec2 anchorReference() const;
    template <class Change>
    void changeKeepingPositions(Change change);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
};

// The RectTransform of an object, added when it has none.
RectTransform& rectTransformOf(GameObject& object);

} // namespace ta
