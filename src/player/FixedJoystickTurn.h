// The aim stick of the controls overlay; it also keeps the finger's last distance from its centre.
#pragma once
#include "player/Joystick.h"

namespace ta {

class FixedJoystickTurn : public Joystick {
public:
    // Not clamped and not reset on release; nothing reads it.
    float valueJst = 0.0f;

protected:
    void dragged(float distance) override { valueJst = distance; }
};

} // namespace ta
