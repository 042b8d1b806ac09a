/*
 * Turns drags, scroll bar values and requested positions into moves of the content's anchored
 * position. Measuring is done in the viewport's local units: bounds() maps the content there,
 * overshoot() says how far it must move to fit, and moveContent() converts such a delta into the
 * space of the content's parent. A drag works from the snapshot taken in onBeginDrag();
 * lateUpdate() measures velocity during the drag and applies elasticity or inertia after it. The
 * syncing_ flag keeps view and scroll bars from answering each other's changes endlessly.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace ta {

namespace {
constexpr float kStopSpeed = 1.0f;          // units per second below which inertia stops
constexpr float kSettled = 0.01f;           // an elastic pull closer than this snaps into place
constexpr float kVelocityBlendRate = 10.0f; // how fast the drag velocity follows the pointer

// Content dragged past its bounds moves less and less: never more than one view size out.
float rubberBand(float outside, float viewSize) {
    if (viewSize <= 0) return 0.0f;
    // Keeps the sign and approaches the view size without reaching it: with a view of 200, 200
    // outside becomes 100 and 600 becomes 150.
    return outside / (1.0f + std::abs(outside) / viewSize);
}
} // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return &rectTransformOf(gameObject());
}

void ScrollRect::setElasticity(float seconds) {
    // Written as a negation so that NaN is refused too; lateUpdate() divides by this value.
    if (!(seconds > 0)) {
        Log::warn("ui", "elasticity {} refused on \"{}\"", seconds, name());
        return;
    }
    elasticity_ = seconds;
}

void ScrollRect::setDecelerationRate(float rate) { deceleration_ = std::clamp(rate, 0.0f, 1.0f); }

// The viewport's rectangle and the content's bounds, both in the viewport's local units.
ScrollRect::Bounds ScrollRect::bounds() const {
    Bounds b;
    RectTransform* view = viewport();
    b.view = view->rect();
    RectTransform* content = content_.get();
    if (!content) {
        // Without content the bounds equal the view, so nothing is hidden and nothing overshoots.
        b.content = b.view;
        return b;
    }
    // Goes from content units through world space to viewport units, so scale or rotation between
    // the two is included. The box around the mapped corners is taken below.
    const glm::mat4 toView = view->transform().worldToLocalMatrix() * content->transform().localToWorldMatrix();
    const Rect r = content->rect();
    const std::array<glm::vec2, 4> corners{r.min, glm::vec2(r.max().x, r.min.y), r.max(), glm::vec2(r.min.x, r.max().y)};
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec2& c : corners) {
        const glm::vec2 p(toView * glm::vec4(c, 0.0f, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    b.content = {lo, hi - lo};
    return b;
}

float ScrollRect::normalizedPosition(int axis) const {
    const Bounds b = bounds();
    const float hidden = b.content.size[axis] - b.view.size[axis];
    // With nothing hidden there is no range to divide by, so the result is one of the two ends.
    if (hidden <= 0) return b.view.min[axis] > b.content.min[axis] ? 1.0f : 0.0f;
    // A view from 0 to 100 over content from -50 to 250 hides 200, which gives 50 / 200 = 0.25.
    return (b.view.min[axis] - b.content.min[axis]) / hidden;
}

void ScrollRect::setNormalizedPosition(int axis, float value) {
    if (!content_) return;
    const Bounds b = bounds();
    const float hidden = b.content.size[axis] - b.view.size[axis];
    // The inverse of normalizedPosition(): value 0.25 with 200 hidden puts the content's minimum
    // 50 below the view's. Values outside 0 to 1 are not clamped here.
    const float wantedMin = b.view.min[axis] - value * hidden;
    glm::vec2 delta(0.0f);
    delta[axis] = wantedMin - b.content.min[axis];
    // No real move means no event and no scroll bar update.
    if (std::abs(delta[axis]) < 1e-6f) return;
    moveContent(delta);
    syncScrollbars();
    onValueChanged_.invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

float ScrollRect::horizontalNormalizedPosition() const { return normalizedPosition(0); }
void ScrollRect::setHorizontalNormalizedPosition(float value) { setNormalizedPosition(0, value); }
float ScrollRect::verticalNormalizedPosition() const { return normalizedPosition(1); }
void ScrollRect::setVerticalNormalizedPosition(float value) { setNormalizedPosition(1, value); }

// Moves the content by a delta given in viewport units.
void ScrollRect::moveContent(const glm::vec2& viewportDelta) {
    RectTransform* content = content_.get();
    if (!content) return;
    // The w of 0 makes this a direction, so scale and rotation apply but translation does not.
    const glm::vec4 world = viewport()->transform().localToWorldMatrix() * glm::vec4(viewportDelta, 0.0f, 0.0f);
    const Transform* parent = content->transform().parent();
    const glm::vec2 local = parent ? glm::vec2(parent->worldToLocalMatrix() * world) : glm::vec2(world);
    content->setAnchoredPosition(content->anchoredPosition() + local);
}

// How far the content, moved by `shift`, must move to sit inside the view. Content smaller than
// the view rests against its left and top edges.
glm::vec2 ScrollRect::overshoot(const Bounds& b, const glm::vec2& shift) const {
    glm::vec2 out(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // A locked axis reports 0 and is never corrected.
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        const float lo = b.content.min[axis] + shift[axis];
        const float hi = lo + b.content.size[axis];
        const float viewLo = b.view.min[axis], viewHi = b.view.max()[axis];
        // In a view from 0 to 100, content from 20 to 60 gets -20 horizontally, to the left edge,
        // and +40 vertically, to the top edge.
        if (b.content.size[axis] <= b.view.size[axis]) out[axis] = axis == 0 ? viewLo - lo : viewHi - hi;
        else if (lo > viewLo) out[axis] = viewLo - lo;
        else if (hi < viewHi) out[axis] = viewHi - hi;
    }
    return out;
}

void ScrollRect::onBeginDrag(PointerEventData& event) {
    // Until this method succeeds dragging_ is not set, and onDrag() ignores moves without it.
    if (!content_ || !isActiveAndEnabled()) return;
    // From the press point: the content follows the finger exactly, the drag threshold included.
    if (!viewport()->screenPointToLocalPoint(event.pressPosition, dragStartLocal_)) return;
    contentStart_ = content_->anchoredPosition();
    // A new drag cancels the inertia left from an earlier one.
    velocity_ = glm::vec2(0.0f);
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& event) {
    RectTransform* content = content_.get();
    if (!dragging_ || !content) return;
    glm::vec2 local;
    if (!viewport()->screenPointToLocalPoint(event.position, local)) return;
    glm::vec2 pointerDelta = local - dragStartLocal_;
    if (!horizontal_) pointerDelta.x = 0;
    if (!vertical_) pointerDelta.y = 0;
    // Back to the start first, then the whole pointer movement: otherwise the corrections below
    // would pile up from one event to the next.
    content->setAnchoredPosition(contentStart_);
    moveContent(pointerDelta);
    if (movement_ == MovementType::Unrestricted) return;
    const Bounds b = bounds();
    const glm::vec2 back = overshoot(b, glm::vec2(0.0f));
    if (movement_ == MovementType::Clamped) {
        moveContent(back);
        return;
    }
    glm::vec2 correction(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // back points inwards, so its negative is the signed distance outside. With 40 outside a
        // view of 160, the rubber band allows 40 / 1.25 = 32 and the correction is -8.
        const float outside = -back[axis];
        correction[axis] = rubberBand(outside, b.view.size[axis]) - outside;
    }
    moveContent(correction);
}

// The velocity is kept, so lateUpdate() can carry the content on from it.
void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

// Contract: runs after the frame's updates, so drags and programmatic moves of this frame are in;
// it measures the drag velocity, or moves released content by inertia and elasticity.
void ScrollRect::lateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    const float dt = static_cast<float>(engine().time().unscaledDeltaTime);
    // The velocity is a distance divided by dt, so a frame without time is skipped.
    if (dt <= 0) return;
    if (!dragging_) {
        const Bounds b = bounds();
        const glm::vec2 back = overshoot(b, glm::vec2(0.0f));
        glm::vec2 step(0.0f);
        for (int axis = 0; axis < 2; ++axis) {
            if (!(axis == 0 ? horizontal_ : vertical_)) {
                velocity_[axis] = 0;
                continue;
            }
            // The elastic pull goes before inertia and works with inertia off as well. It covers a
            // share of the remaining distance that depends on dt, about 63% when dt equals
            // elasticity_, so the pace does not depend on the frame rate.
            if (movement_ == MovementType::Elastic && back[axis] != 0) {
                const float pull = std::abs(back[axis]) < kSettled ? back[axis]
                                                                     : back[axis] * (1.0f - std::exp(-dt / elasticity_));
                step[axis] = pull;
                velocity_[axis] = pull / dt;
            } else if (inertia_) {
                // The power makes the decay independent of frame length: at a rate of 0.135, a
                // speed of 100 falls to 13.5 after one second however many frames that takes.
                velocity_[axis] *= std::pow(deceleration_, dt);
                if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0;
                step[axis] = velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        // Checks where the step would land, so content stops at the edge within this frame instead
        // of passing it.
        if (movement_ == MovementType::Clamped) step += overshoot(b, step);
        if (step != glm::vec2(0.0f)) moveContent(step);
    }
    const glm::vec2 position = content->anchoredPosition();
    if (dragging_ && inertia_ && hasLastPosition_) {
        const glm::vec2 measured = (position - lastContentPosition_) / dt;
        // Blends towards the measured speed to smooth uneven pointer moves: a dt of 0.02 takes 20%
        // of the difference, and the cap prevents overshooting in frames longer than 0.1 seconds.
        velocity_ += (measured - velocity_) * std::min(dt * kVelocityBlendRate, 1.0f);
    }
    // The first pass sets the scroll bars without raising the event, as there is no earlier
    // position to compare with.
    if (!hasLastPosition_ || position != lastContentPosition_) {
        syncScrollbars();
        if (hasLastPosition_) onValueChanged_.invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
    }
    lastContentPosition_ = position;
    hasLastPosition_ = true;
}

void ScrollRect::syncScrollbars() {
    // Also returns when a bar's own listener caused the move, so that bar is not written to while
    // it reports its value.
    if (syncing_ || !content_) return;
    syncing_ = true;
    const Bounds b = bounds();
    if (Scrollbar* bar = hBar_.get()) {
        // The handle shows the visible share: a view of 100 over content of 250 gives 0.4.
        bar->setSize(b.content.size.x > 0 ? b.view.size.x / b.content.size.x : 1.0f);
        bar->setValue(horizontalNormalizedPosition());
    }
    if (Scrollbar* bar = vBar_.get()) {
        bar->setSize(b.content.size.y > 0 ? b.view.size.y / b.content.size.y : 1.0f);
        bar->setValue(verticalNormalizedPosition());
    }
    syncing_ = false;
}

void ScrollRect::bindScrollbar(Scrollbar* bar, int axis) {
    Ref<Scrollbar>& slot = axis == 0 ? hBar_ : vBar_;
    int& listener = axis == 0 ? hBarListener_ : vBarListener_;
    // Detach from the old bar before the slot is overwritten, or it would go on scrolling this
    // view.
    if (Scrollbar* old = slot.get()) old->onValueChanged().removeListener(listener);
    slot = bar;
    listener = 0;
    if (!bar) return;
    // The listener holds a Ref and tests it on each call, because the bar can outlive this view.
    const Ref<ScrollRect> self(this);
    listener = bar->onValueChanged().addListener([self, axis](float value) {
        ScrollRect* view = self.get();
        if (!view || view->syncing_) return;
        view->syncing_ = true;
        view->setNormalizedPosition(axis, value);
        view->syncing_ = false;
    });
    // Gives the new bar the current size and position at once, without waiting for a move.
    syncScrollbars();
}

void ScrollRect::setHorizontalScrollbar(Scrollbar* bar) { bindScrollbar(bar, 0); }
void ScrollRect::setVerticalScrollbar(Scrollbar* bar) { bindScrollbar(bar, 1); }

} // namespace ta
