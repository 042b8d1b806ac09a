// A second fixed stick with the movement stick's behaviour.
#pragma once
#include "player/Joystick.h"

namespace ta {

class FixedJoystickRight : public Joystick {};

} // namespace ta
