/*
 * Keeps a value and a handle size, both held within 0 to 1, and turns them into anchors for the
 * handle. Value changes go through assign, which cleans the number, redraws the handle and only
 * then tells listeners. A drag is turned into a change of value and takes the same path, so
 * clamping, steps and notification apply to it too. Size, direction and handle changes only
 * redraw.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ta {

namespace {
int axisOf(Scrollbar::Direction d) {
    return d == Scrollbar::Direction::LeftToRight || d == Scrollbar::Direction::RightToLeft ? 0 : 1;
}
bool reversed(Scrollbar::Direction d) {
    return d == Scrollbar::Direction::RightToLeft || d == Scrollbar::Direction::TopToBottom;
}
} // namespace

void Scrollbar::setValue(float v) { assign(v, true); }
void Scrollbar::setValueWithoutNotify(float v) { assign(v, false); }

void Scrollbar::assign(float v, bool notify) {
    // std::clamp would let a NaN through, and NaN differs from itself, so each later call would
    // count as a change.
    if (std::isnan(v)) v = 0.0f;
    v = std::clamp(v, 0.0f, 1.0f);
    // With 5 steps the values lie 0.25 apart: 0.6 becomes round(2.4) / 4 = 0.5. The guard also
    // keeps one step from dividing by zero.
    if (steps_ > 1) v = std::round(v * (steps_ - 1)) / static_cast<float>(steps_ - 1);
    const bool changed = v != value_;
    value_ = v;
    updateVisuals();
    if (changed && notify) onValueChanged_.invoke(value_);
}

void Scrollbar::setSize(float s) {
    size_ = std::isnan(s) ? 0.0f : std::clamp(s, 0.0f, 1.0f);
    updateVisuals();
}

void Scrollbar::setNumberOfSteps(int steps) {
    // The current value is assigned again so that it snaps to the new steps; listeners hear of it
    // if it moves.
    steps_ = std::max(steps, 0);
    assign(value_, true);
}

void Scrollbar::setDirection(Direction d) {
    direction_ = d;
    updateVisuals();
}

void Scrollbar::setHandleRect(RectTransform* handle) {
    handle_ = handle;
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    RectTransform* handle = handle_.get();
    if (!handle) return;
    const int axis = axisOf(direction_);
    const float travel = 1.0f - size_;
    // With size 0.2 and value 0.5 the handle starts at 0.5 * 0.8 = 0.4 and ends at 0.6. Reversed
    // directions put value 0 at the far end.
    const float start = (reversed(direction_) ? 1.0f - value_ : value_) * travel;
    glm::vec2 lo(0.0f), hi(1.0f);
    lo[axis] = start;
    hi[axis] = start + size_;
    handle->setAnchors(lo, hi);
}

// The handle follows the pointer: a move over the bar's free length moves the value from 0 to 1.
void Scrollbar::onDrag(PointerEventData& event) {
    if (!acceptsInput()) return;
    const RectTransform& rt = rectTransformOf(gameObject());
    glm::vec2 now, before;
    // Both points are converted to local space, so the difference is in the same units as the
    // bar's length.
    if (!rt.screenPointToLocalPoint(event.position, now) ||
        !rt.screenPointToLocalPoint(event.position - event.delta, before))
        return;
    const int axis = axisOf(direction_);
    const float freeLength = rt.rect().size[axis] * (1.0f - size_);
    // A handle that fills the bar has nowhere to go, and the division below needs a positive
    // length.
    if (freeLength <= 0) return;
    // On a bar 200 long with size 0.2 the free length is 160, so a move of 40 changes the value by
    // 0.25.
    const float change = (now[axis] - before[axis]) / freeLength;
    setValue(value_ + (reversed(direction_) ? -change : change));
}

} // namespace ta
