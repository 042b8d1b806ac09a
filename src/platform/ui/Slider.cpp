/*
 * Keeps a value between two limits and shows it by moving the anchors of a fill and a handle,
 * either of which may be absent. Setters and pointer input lead to assign, which limits the value,
 * updates the visuals and then notifies listeners. Pointer input is absolute: a press or drag puts
 * the value where the pointer is, by way of the normalized value. Changing a limit or the
 * whole-number mode assigns the current value again, so it may notify too.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ta {

namespace {
int axisOf(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
bool reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
} // namespace

void Slider::setMinValue(float v) {
    min_ = v;
    // The maximum is pushed up first because std::clamp in assign needs min_ <= max_.
    if (max_ < min_) max_ = min_;
    assign(value_, true);
}

void Slider::setMaxValue(float v) {
    max_ = std::max(v, min_);
    assign(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    assign(value_, true);
}

void Slider::setValue(float v) { assign(v, true); }
void Slider::setValueWithoutNotify(float v) { assign(v, false); }

void Slider::assign(float v, bool notify) {
    // NaN would pass through std::clamp, so it falls back to the minimum.
    if (std::isnan(v)) v = min_;
    v = std::clamp(v, min_, max_);
    if (wholeNumbers_) v = std::round(v);
    // Compared before value_ is overwritten, and after clamping and rounding, so a request that
    // ends at the same value stays silent.
    const bool changed = v != value_;
    value_ = v;
    updateVisuals();
    if (changed && notify) onValueChanged_.invoke(value_);
}

// Equal limits would divide by zero. With limits 10 and 30, a value of 15 gives 0.25.
float Slider::normalizedValue() const { return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_); }

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::setDirection(Direction d) {
    direction_ = d;
    updateVisuals();
}

void Slider::setFillRect(RectTransform* fill) {
    fill_ = fill;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* handle) {
    handle_ = handle;
    updateVisuals();
}

// The fill spans the filled part of the slider through its anchors, the handle sits on its edge.
void Slider::updateVisuals() {
    const float t = normalizedValue();
    const int axis = axisOf(direction_);
    const float edge = reversed(direction_) ? 1.0f - t : t;
    if (RectTransform* fill = fill_.get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        // Reversed fills grow from the far end: at t = 0.25 the edge is 0.75 and the fill covers
        // 0.75 to 1. Otherwise it covers 0 to 0.25.
        if (reversed(direction_)) lo[axis] = edge;
        else hi[axis] = edge;
        fill->setAnchors(lo, hi);
    }
    if (RectTransform* handle = handle_.get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        // Both anchors meet at the edge, so the handle has no anchor span along the axis and moves
        // without stretching.
        lo[axis] = hi[axis] = edge;
        handle->setAnchors(lo, hi);
    }
}

void Slider::setFromPointer(const PointerEventData& event) {
    const RectTransform& rt = rectTransformOf(gameObject());
    glm::vec2 local;
    if (!rt.screenPointToLocalPoint(event.position, local)) return;
    const Rect r = rt.rect();
    const int axis = axisOf(direction_);
    if (r.size[axis] <= 0) return;
    // Measured from the rectangle's low edge, since local points are relative to the pivot: with
    // min -100 and size 200, a local 50 gives 0.75. Points outside are clamped in
    // setNormalizedValue.
    const float t = (local[axis] - r.min[axis]) / r.size[axis];
    setNormalizedValue(reversed(direction_) ? 1.0f - t : t);
}

void Slider::onPointerDown(PointerEventData& event) {
    // The base call sets the pressed state and its tint; the value then jumps to the pointer
    // without waiting for a drag.
    Selectable::onPointerDown(event);
    if (acceptsInput()) setFromPointer(event);
}

void Slider::onDrag(PointerEventData& event) {
    if (acceptsInput()) setFromPointer(event);
}

} // namespace ta
