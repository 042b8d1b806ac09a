/*
 * Holds the press point, the base's resting place and the drag direction for one stick. remember
 * has to run first: drag clamps the knob to the radius derived there, and release puts the base
 * back where it was then.
 */
#include "player/DynamicStick.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ta {

void DynamicStick::remember(RectTransform* base) {
    bgJoy = base;
    if (!base) return;
    baseBgPos = glm::vec2(base->transform().localPosition());
    // A base 250 wide gives a radius of 100.
    maxLength = base->size().x / kWidthPerRadius;
    joystickPosition = glm::vec2(base->transform().position());
}

void DynamicStick::press(const glm::vec2& pointer, Transform* knob) {
    choosePos = pointer;
    if (RectTransform* base = bgJoy.get()) {
        const glm::vec3 at = base->transform().position();
        base->transform().setPosition({pointer.x, pointer.y, at.z});
    }
    if (knob) knob->setLocalPosition(glm::vec3(0.0f));
    // A drag of zero offset: it marks the stick as touched and leaves the direction at zero until
    // the finger moves.
    drag(pointer, knob);
}

void DynamicStick::drag(const glm::vec2& pointer, Transform* knob) {
    IsTouching = true;
    const glm::vec2 offset = pointer - choosePos;
    const float length = glm::length(offset);
    // With a radius of 100, an offset of (120, 160) has length 200 and is halved to (60, 80).
    const glm::vec2 d = length > maxLength ? offset * (maxLength / length) : offset;
    if (knob) knob->setLocalPosition({d.x, d.y, 0.0f});
    // Full length however short the drag; a zero offset is caught to avoid dividing by zero.
    inputVector = length > 0 ? offset / length : glm::vec2(0.0f);
}

void DynamicStick::release(Transform* knob) {
    IsTouching = false;
    inputVector = glm::vec2(0.0f);
    if (RectTransform* base = bgJoy.get()) {
        const glm::vec3 local = base->transform().localPosition();
        base->transform().setLocalPosition({baseBgPos.x, baseBgPos.y, local.z});
    }
    if (knob) knob->setLocalPosition(glm::vec3(0.0f));
}

} // namespace ta
