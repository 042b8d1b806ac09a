// The battle's on-screen controls: the "JoyStick" overlay (a dynamic movement area whose first
// child is the fixed movement stick, then the aim stick) and the hold-to-fire button.
#pragma once

namespace ta {

class Engine;
class GameObject;

class ControlsOverlay {
public:
    static constexpr const char* kName = "JoyStick";
    static constexpr int kSortOrder = 1;  // over the HUD, under the skill choice and result

    // A root canvas named "JoyStick": child 0 the movement area (a DynamicJoystick) whose first
    // child carries the FixedJoystick, child 1 the FixedJoystickTurn.
    static GameObject* build(Engine& engine);
    // Makes the HUD's fire button fire while held.
    static void equipFireButton(GameObject& button);
};

} // namespace ta
