/*
 * Start lays out the panes and notes, for each, the content x that centres it. Each fixed step
 * then compares the content's x with those places: scalePanes sizes the panes and leaves the
 * nearest one's index in selectedPanID, and fixedUpdate eases the content toward it once the drag
 * is over and the view is slow. Scrolling just sets the flag and turns inertia back on.
 */
#include "menu/SnapScrolling.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace ta {

namespace {

// From `from` to `to` with an ease in and out; t is clamped to [0, 1].
float smoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // At t = 0.2 this gives 0.04 * 2.6 = 0.104. Callers pass the present value as `from` at every
    // step, so that share is taken of the distance still left.
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

} // namespace

void SnapScrolling::Scrolling(bool scroll) {
    isScrolling = scroll;
    if (scroll) setInertia(true);
}

void SnapScrolling::setInertia(bool on) {
    if (ScrollRect* view = scrollRect.get()) view->setInertia(on);
}

void SnapScrolling::start() {
    contentRect = &rectTransformOf(gameObject());
    makePanes();
}

// Each pane one template width and the gap to the right of the one before it.
void SnapScrolling::makePanes() {
    const int n = std::max(panCount, 0);
    instPans.assign(static_cast<size_t>(n), {});
    pansPos.assign(static_cast<size_t>(n), glm::vec2(0.0f));
    panScale.assign(static_cast<size_t>(n), glm::vec2(1.0f));
    for (int i = 0; i < n; ++i) {
        GameObject* pane = engine().instantiate(panPrefab, &transform());
        instPans[static_cast<size_t>(i)] = pane;
        // The first pane stays where the template puts it, and its place stays 0.
        if (i == 0) continue;
        const float width = rectTransformOf(*pane).size().x;
        const glm::vec3 before = instPans[static_cast<size_t>(i - 1)]->transform().localPosition();
        const glm::vec3 here = pane->transform().localPosition();
        pane->transform().setLocalPosition({before.x + width + static_cast<float>(panOffset), here.y, here.z});
        // The content moves against the pane: with width 400, gap 100 and the first pane at 0, the
        // second sits at 500 and is centred by content x -500.
        pansPos[static_cast<size_t>(i)] = -glm::vec2(pane->transform().localPosition());
    }
}

// A pane on the centre has distance 0: it takes the full scale.
void SnapScrolling::scalePanes(float contentX, float t) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t j = 0; j < instPans.size(); ++j) {
        const float d = std::abs(contentX - pansPos[j].x);
        // The strict test gives a tie to the lower index.
        if (d < nearest) {
            nearest = d;
            selectedPanID = static_cast<int>(j);
        }
        // With scaleOffset 2 and gap 100, a distance of 250 gives 0.8; up to 200 stays at 1, from
        // 400 on it is 0.5.
        const float wanted = d > 0 ? std::clamp(scaleOffset * static_cast<float>(panOffset) / d, kMinScale, kMaxScale)
                                   : kMaxScale;
        GameObject* pane = instPans[j].get();
        if (!pane) continue;
        glm::vec3 s = pane->transform().localScale();
        s.x = smoothStep(s.x, wanted, t);
        s.y = smoothStep(s.y, wanted, t);
        panScale[j] = {s.x, s.y};
        pane->transform().setLocalScale(s);
    }
}

void SnapScrolling::fixedUpdate() {
    RectTransform* content = contentRect.get();
    if (!content || instPans.empty()) return;
    const float dt = static_cast<float>(engine().time().fixedDeltaTime);
    const float x = content->anchoredPosition().x;
    // Places fall from front to back, so this holds at or beyond either end of the row, where
    // coasting on would leave the panes.
    if (!isScrolling && (x >= pansPos.front().x || x <= pansPos.back().x)) setInertia(false);
    // Must run before the glide below, which reads the selectedPanID chosen here.
    scalePanes(x, scaleSpeed * dt);
    const ScrollRect* view = scrollRect.get();
    const float speed = view ? std::abs(view->velocity().x) : 0.0f;
    if (speed < kSnapBelowSpeed && !isScrolling) setInertia(false);
    if (isScrolling || speed > kSnapBelowSpeed) return;
    contentVector = {smoothStep(x, pansPos[static_cast<size_t>(selectedPanID)].x, snapSpeed * dt), contentY};
    content->setAnchoredPosition(contentVector);
}

} // namespace ta
