/*
 * Turns pointer positions into a reading of length one at most, measured from the centre that
 * start stored, and moves the knob to match. A press runs the same path as a drag; a release
 * zeroes reading and knob.
 */
#include "player/Joystick.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "player/DynamicJoystick.h"

namespace ta {

float Joystick::HorizontalD() const {
    const DynamicJoystick* d = DynamicJoystick::Instance();
    return d ? d->GetInputDirection().x : 0.0f;
}

float Joystick::VerticalD() const {
    const DynamicJoystick* d = DynamicJoystick::Instance();
    return d ? d->GetInputDirection().y : 0.0f;
}

glm::vec2 Joystick::readingFor(const glm::vec2& offset, float radius) {
    const float length = glm::length(offset);
    // With a radius of 100, (120, 160) reads (0.6, 0.8), while (30, 40) stays inside and reads
    // (0.3, 0.4).
    if (length > radius) return offset / length;
    return radius > 0 ? offset / radius : glm::vec2(0.0f);
}

void Joystick::start() {
    // On a screen-overlay canvas a UI object's world position is its screen point.
    if (background) joystickPosition = glm::vec2(background->transform().position());
}

void Joystick::onDrag(PointerEventData& event) {
    if (!background) return;
    const glm::vec2 offset = event.position - joystickPosition;
    const float radius = background->size().x * 0.5f;
    inputVector = readingFor(offset, radius);
    // At a handleLimit of 1 the knob's centre can reach the rim; a smaller value keeps it further
    // in without changing the reading.
    if (handle) handle->setAnchoredPosition(inputVector * radius * handleLimit);
    // Passes the raw pixel distance, which can exceed the radius.
    dragged(glm::length(offset));
}

void Joystick::onPointerUp(PointerEventData&) {
    inputVector = glm::vec2(0.0f);
    if (handle) handle->setAnchoredPosition(glm::vec2(0.0f));
}

} // namespace ta
