// The movement stick of the controls overlay.
#pragma once
#include "player/Joystick.h"

namespace ta {

class FixedJoystick : public Joystick {};

} // namespace ta
