// A carousel that makes its own panes from a template in a row, glides its content to the nearest
// pane once a release has slowed down, and scales each pane by its distance from the centre.
// It is the scroll view's content; the view's pointer down and up call Scrolling.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace ta {

class RectTransform;
class ScrollRect;

class SnapScrolling : public Component {
public:
    // Faster than this (content units a second) a release is left to the view's inertia.
    static constexpr float kSnapBelowSpeed = 400.0f;
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 1.0f;

    // --- scene data ---
    int panCount = 0;
    int panOffset = 0;      // gap between panes
    float snapSpeed = 0;
    float scaleOffset = 0;
    float scaleSpeed = 0;
    Prefab panPrefab;
    Ref<ScrollRect> scrollRect;
    std::vector<Ref<GameObject>> instPans;
    std::vector<glm::vec2> pansPos;   // the content's place that centres each pane
    std::vector<glm::vec2> panScale;
    Ref<RectTransform> contentRect;
    glm::vec2 contentVector{0.0f};
    int selectedPanID = 0;
    bool isScrolling = false;
    // Our own: the height the content is held at while it glides.
    float contentY = 356.95f;

    void Scrolling(bool scroll);

    void start() override;
    void fixedUpdate() override;

private:
    void makePanes();
    void scalePanes(float contentX, float t);
    void setInertia(bool on);
};

} // namespace ta
