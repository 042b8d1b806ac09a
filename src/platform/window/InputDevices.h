// Turns SDL's keyboard, mouse, touch and game controller events into the engine's Input:
// keys by name, pointer events in screen pixels (origin bottom left), the controller's left
// stick as the movement axes, its buttons as virtual buttons and its pad as the arrow keys.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "platform/Input.h"

union SDL_Event;

namespace ta {

// How window coordinates (SDL's points) map onto the drawable's pixels.
struct ScreenMapping {
    glm::vec2 windowSize{1280.0f, 720.0f};
    glm::vec2 drawableSize{1280.0f, 720.0f};
};

class InputDevices {
public:
    static constexpr int kMousePointerId = 0;
    static constexpr int kFirstTouchPointerId = 1;  // fingers count up from here
    static constexpr const char* kFireButton = "Fire";
    static constexpr const char* kSkillButtons[3] = {"Skill1", "Skill2", "Skill3"};
    // The menus' confirm and back: the controller's A and B, beside their battle uses.
    static constexpr const char* kSubmitButton = "Submit";
    static constexpr const char* kCancelButton = "Cancel";
    static constexpr const char* kHorizontalAxis = "Horizontal1";
    static constexpr const char* kVerticalAxis = "Vertical1";
    static constexpr float kStickDeadZone = 0.2f;  // a resting stick never reads exactly zero

    // `openControllers` starts SDL's controller subsystem and opens pads as they appear.
    explicit InputDevices(bool openControllers = true);
    ~InputDevices();
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;

    // Feeds one event; events that are not input are ignored.
    void handle(const SDL_Event& event, Input& input, const ScreenMapping& mapping);
    // Lets go of every held key, pointer and button (the window lost the focus).
    void releaseAll(Input& input);

    // The game's name for a key ("a", "space", "f11", ...); empty for keys the game has no name for.
    static std::string keyName(std::int32_t sdlKeycode);
    // The other way: SDL's key code for a game key name; 0 for a name the game has no key for.
    static std::int32_t keyCode(const std::string& name);
    // A stick reading from SDL's -32768..32767 range to -1..1, with the dead zone removed.
    static float stickValue(std::int16_t raw);

    size_t fingersDown() const { return fingers_.size(); }

private:
    void handleKey(const SDL_Event& event, Input& input);
    void handleMouse(const SDL_Event& event, Input& input, const ScreenMapping& mapping);
    void handleFinger(const SDL_Event& event, Input& input, const ScreenMapping& mapping);
    void handleControllerAxis(const SDL_Event& event, Input& input);
    void handleControllerButton(const SDL_Event& event, Input& input);
    void handleControllerDevice(const SDL_Event& event, Input& input);
    void setButton(Input& input, const std::string& name, bool held);
    void setKey(Input& input, const std::string& name, bool held);
    bool pointerIdInUse(int id) const;

    struct Finger {
        int pointerId;
        glm::vec2 position;
    };

    bool controllersEnabled_ = false;
    std::map<std::int32_t, void*> controllers_;  // joystick instance id -> SDL_GameController
    std::set<std::string> keysHeld_;
    std::set<std::string> buttonsHeld_;
    std::map<std::int64_t, Finger> fingers_;     // by SDL finger id
    bool mouseDown_ = false;
    glm::vec2 lastMouse_{0.0f};
    bool axesOverridden_ = false;
};

} // namespace ta
