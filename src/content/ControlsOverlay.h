// The battle's on-screen controls: the "JoyStick" overlay (a dynamic movement area whose first
// child is the fixed movement stick, then the aim stick, then the first battle's controls hint)
// and the hold-to-fire button.
#pragma once

namespace ta {

class Engine;
class GameObject;

class ControlsOverlay {
public:
    static constexpr const char* kName = "JoyStick";
    static constexpr int kSortOrder = 1;  // over the HUD, under the skill choice and result
    static constexpr const char* kHintName = "ControlsHint";

    // A root canvas named "JoyStick": child 0 the movement area (a DynamicJoystick) whose first
    // child carries the FixedJoystick, child 1 the FixedJoystickTurn, child 2 the controls hint
    // (shown by the overlay's ControlsHint until the player has driven and fired once).
    static GameObject* build(Engine& engine);
    // Makes the HUD's fire button fire while held.
    static void equipFireButton(GameObject& button);
};

} // namespace ta
