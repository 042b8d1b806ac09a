/*
 * Takes the parent's local rotation once at the start and sets it as the object's world rotation
 * on each update while the flag is on.
 */
#include "player/UIDirectionControl.h"

#include "platform/GameObject.h"

namespace ta {

void UIDirectionControl::start() {
    if (Transform* parent = transform().parent()) m_RelativeRotation = parent->localRotation();
}

void UIDirectionControl::update() {
    if (m_UseRelativeRotation) transform().setRotation(m_RelativeRotation);
}

} // namespace ta
