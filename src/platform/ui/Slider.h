// A value between a minimum and a maximum, shown by a fill rectangle (and an optional handle)
// that the slider stretches over its own. Dragging it sets the value when it is interactable.
#pragma once
#include "platform/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace ta {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // A maximum below the minimum is raised to it; the value is clamped again.
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);

    float value() const { return value_; }
    // Clamped to [min, max] (rounded with whole numbers); listeners hear real changes only.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // 0 at the minimum, 1 at the maximum (0 when min equals max).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* fill);
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* handle);

    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    void onPointerDown(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;

private:
    void assign(float v, bool notify);
    void updateVisuals();
    void setFromPointer(const PointerEventData& event);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    UiEvent<float> onValueChanged_;
};

} // namespace ta
