#include "player/DynamicJoystick.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ta {

void DynamicJoystick::awake() {
    instance = this;
    stick_.remember(bgJoy.get());
}

void DynamicJoystick::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void DynamicJoystick::onPointerDown(PointerEventData& event) { stick_.press(event.position, handle.get()); }

void DynamicJoystick::onDrag(PointerEventData& event) {
    // A screen-overlay canvas maps every pointer onto the touch area's plane.
    stick_.drag(event.position, handle.get());
}

void DynamicJoystick::onPointerUp(PointerEventData&) {
    ActiveSkill.invoke();
    stick_.release(handle.get());
}

} // namespace ta
