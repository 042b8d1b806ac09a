// A value from 0 to 1 with a handle that covers `size` of the bar; a scroll view keeps it in step
// with its content. Dragging the handle moves the value when it is interactable.
#pragma once
#include "platform/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace ta {

class RectTransform;

class Scrollbar : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value() const { return value_; }
    // Clamped to [0, 1]; listeners hear real changes only.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float size() const { return size_; }
    void setSize(float s);
    // 0 or 1: any value; more: the value snaps to that many evenly spaced steps.
    int numberOfSteps() const { return steps_; }
    void setNumberOfSteps(int steps);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* handle);

    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    void onDrag(PointerEventData& event) override;

private:
    void assign(float v, bool notify);
    void updateVisuals();

    float value_ = 0.0f;
    float size_ = 0.2f;
    int steps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handle_;
    UiEvent<float> onValueChanged_;
};

} // namespace ta
