/*
 * Translates SDL events, one at a time through handle, into calls on Input. Held keys, buttons,
 * fingers, the mouse button and the use of the stick are also remembered here, so that releaseAll
 * can send the matching releases when the window loses the focus. Unplugging a pad uses the same
 * records to let go of its buttons and axes. Keyboard and directional pad go through the same key
 * names and held set, and mouse and touch positions end up in the same pixel space with y upwards.
 */
#include "platform/window/InputDevices.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "platform/Log.h"

namespace ta {

namespace {
constexpr float kStickRange = 32767.0f;

struct NamedKey {
    SDL_Keycode code;
    const char* name;
};
// Both enter keys share the name "return". keyName accepts either code, while keyCode takes the
// first match, so SDLK_RETURN must stay ahead of SDLK_KP_ENTER for the main key to be the answer.
constexpr NamedKey kNamedKeys[] = {
    {SDLK_SPACE, "space"},   {SDLK_ESCAPE, "escape"}, {SDLK_RETURN, "return"},    {SDLK_KP_ENTER, "return"},
    {SDLK_LEFT, "left"},     {SDLK_RIGHT, "right"},   {SDLK_UP, "up"},            {SDLK_DOWN, "down"},
    {SDLK_TAB, "tab"},       {SDLK_BACKSPACE, "backspace"}, {SDLK_LSHIFT, "left shift"},
    {SDLK_RSHIFT, "right shift"}, {SDLK_LCTRL, "left ctrl"}, {SDLK_RCTRL, "right ctrl"},
};

// Flips y, since SDL counts from the top, and scales to pixels. In a 1280 x 720 window with a 2560
// x 1440 drawable, (100, 20) becomes (200, 1400). A window without a size gets scale 1 instead of
// a division by zero.
glm::vec2 windowToScreen(float x, float y, const ScreenMapping& m) {
    const glm::vec2 scale = m.windowSize.x > 0 && m.windowSize.y > 0 ? m.drawableSize / m.windowSize : glm::vec2(1.0f);
    return {x * scale.x, (m.windowSize.y - y) * scale.y};
}
} // namespace

// If the controller subsystem fails to start, the object stays usable for keyboard, mouse and
// touch.
InputDevices::InputDevices(bool openControllers) {
    if (!openControllers) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::warn("input", "game controllers are off: {}", SDL_GetError());
        return;
    }
    controllersEnabled_ = true;
    // Pads already plugged in arrive as SDL_CONTROLLERDEVICEADDED events, which open them.
}

// Pads are closed before the subsystem that owns them is shut down. The shutdown happens only if
// the constructor's start succeeded, because SDL counts starts and stops.
InputDevices::~InputDevices() {
    for (auto& [id, pad] : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    controllers_.clear();
    if (controllersEnabled_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// SDL's codes for letters and digits are their ASCII characters, and F1 to F12 are consecutive, so
// SDLK_F5 gives 5 - 1 + 1 and the name "f5".
std::string InputDevices::keyName(std::int32_t code) {
    if (code >= SDLK_a && code <= SDLK_z) return std::string(1, static_cast<char>(code));
    if (code >= SDLK_0 && code <= SDLK_9) return std::string(1, static_cast<char>(code));
    if (code >= SDLK_F1 && code <= SDLK_F12) return "f" + std::to_string(code - SDLK_F1 + 1);
    for (const NamedKey& k : kNamedKeys)
        if (k.code == code) return k.name;
    return {};
}

// The length test keeps the letter "f" apart from "f1" to "f12", which are found by building each
// name in turn.
std::int32_t InputDevices::keyCode(const std::string& name) {
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) return name[0];
    for (int f = 1; f <= 12; ++f)
        if (name == "f" + std::to_string(f)) return SDLK_F1 + f - 1;
    for (const NamedKey& k : kNamedKeys)
        if (name == k.name) return k.code;
    return 0;
}

// Zero inside the dead zone, then a straight line up to 1, with the sign put back at the end. A
// raw 19660 is about 0.6, which gives (0.6 - 0.2) / 0.8 = 0.5.
float InputDevices::stickValue(std::int16_t raw) {
    // The range is lopsided: -32768 / 32767 is slightly beyond -1, hence the clamp.
    const float v = std::clamp(static_cast<float>(raw) / kStickRange, -1.0f, 1.0f);
    const float magnitude = std::abs(v);
    if (magnitude < kStickDeadZone) return 0.0f;
    // Rescale so the reading starts at 0 just outside the dead zone and still reaches 1.
    return std::copysign((magnitude - kStickDeadZone) / (1.0f - kStickDeadZone), v);
}

void InputDevices::handle(const SDL_Event& event, Input& input, const ScreenMapping& mapping) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event, input); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handleMouse(event, input, mapping); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: handleFinger(event, input, mapping); break;
    case SDL_CONTROLLERAXISMOTION: handleControllerAxis(event, input); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: handleControllerButton(event, input); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: handleControllerDevice(event, input); break;
    case SDL_WINDOWEVENT:
        // A release made while another window has the focus may not be reported here, and the
        // input would stay held.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll(input);
        break;
    default: break;
    }
}

void InputDevices::handleKey(const SDL_Event& event, Input& input) {
    if (event.key.repeat) return;  // held keys stay held; the system's repeat means nothing here
    const std::string name = keyName(event.key.keysym.sym);
    if (name.empty()) return;
    setKey(input, name, event.type == SDL_KEYDOWN);
}

void InputDevices::handleMouse(const SDL_Event& event, Input& input, const ScreenMapping& mapping) {
    // Touches also arrive as emulated mouse events; the finger events already cover them.
    const Uint32 which = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
    if (which == SDL_TOUCH_MOUSEID) return;
    if (event.type == SDL_MOUSEMOTION) {
        lastMouse_ = windowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), mapping);
        // Only a held button makes the mouse a pointer: hovering presses nothing.
        if (mouseDown_) input.pushPointer({kMousePointerId, PointerPhase::Move, lastMouse_});
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    lastMouse_ = windowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y), mapping);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Passes on changes only. After releaseAll has already sent the Up, the real button release
    // that arrives later is dropped here.
    if (down == mouseDown_) return;
    mouseDown_ = down;
    input.pushPointer({kMousePointerId, down ? PointerPhase::Down : PointerPhase::Up, lastMouse_});
}

// Used by handleFinger to search upwards for a free id: with 1 and 3 taken, it asks about 1, then
// 2, and stops there.
bool InputDevices::pointerIdInUse(int id) const {
    return std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second.pointerId == id; });
}

// Tracks each finger from down to up under one pointer id. Positions scale directly by the
// drawable, so the window size plays no part: y = 0.25 on a drawable 1440 high becomes 0.75 * 1440
// = 1080.
void InputDevices::handleFinger(const SDL_Event& event, Input& input, const ScreenMapping& mapping) {
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, already handled
    // Finger positions are fractions of the window.
    const glm::vec2 p{event.tfinger.x * mapping.drawableSize.x, (1.0f - event.tfinger.y) * mapping.drawableSize.y};
    const std::int64_t id = event.tfinger.fingerId;
    if (event.type == SDL_FINGERDOWN) {
        // A repeated down must not hand the same finger a second pointer id, as the first would
        // then never get its Up.
        if (fingers_.count(id)) return;
        // The lowest free id, so ids stay small and a lifted finger's id is reused.
        int pointer = kFirstTouchPointerId;
        while (pointerIdInUse(pointer)) ++pointer;
        fingers_[id] = {pointer, p};
        input.pushPointer({pointer, PointerPhase::Down, p});
        return;
    }
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;  // a finger that went down before we were listening
    // Kept so that releaseAll can lift the finger where it was last seen.
    it->second.position = p;
    if (event.type == SDL_FINGERMOTION) {
        input.pushPointer({it->second.pointerId, PointerPhase::Move, p});
    } else {
        input.pushPointer({it->second.pointerId, PointerPhase::Up, p});
        // Erasing the entry is what frees the pointer id for the next finger.
        fingers_.erase(it);
    }
}

void InputDevices::handleControllerAxis(const SDL_Event& event, Input& input) {
    const float v = stickValue(event.caxis.value);
    switch (event.caxis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: input.setAxisOverride(kHorizontalAxis, v); break;
    case SDL_CONTROLLER_AXIS_LEFTY: input.setAxisOverride(kVerticalAxis, -v); break;  // SDL's up is negative
    // The trigger goes through the same dead zone, so it fires once past 0.2: a raw 6000 (0.18)
    // counts as released, 7000 (0.21) as pressed.
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: setButton(input, kFireButton, v > 0.0f); break;
    default: return;
    }
    // Tells releaseAll that there are overrides to clear.
    axesOverridden_ = true;
}

// Keeps buttonsHeld_ in step with Input. Setting a virtual button directly would leave releaseAll
// unaware of it.
void InputDevices::setButton(Input& input, const std::string& name, bool held) {
    if (held) buttonsHeld_.insert(name);
    else buttonsHeld_.erase(name);
    input.setVirtualButton(name, held);
}

void InputDevices::handleControllerButton(const SDL_Event& event, Input& input) {
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    switch (event.cbutton.button) {
    case SDL_CONTROLLER_BUTTON_A:
        setButton(input, kFireButton, down);
        setButton(input, kSubmitButton, down);
        break;
    case SDL_CONTROLLER_BUTTON_X: setButton(input, kSkillButtons[0], down); break;
    case SDL_CONTROLLER_BUTTON_Y: setButton(input, kSkillButtons[1], down); break;
    case SDL_CONTROLLER_BUTTON_B:
        setButton(input, kSkillButtons[2], down);
        setButton(input, kCancelButton, down);
        break;
    // The pad's back button is the escape key: it asks the scene to go back.
    case SDL_CONTROLLER_BUTTON_BACK: setKey(input, "escape", down); break;
    // The directions are sent as arrow keys, so they land in keysHeld_ and releaseAll lets go of
    // them with the keyboard's.
    case SDL_CONTROLLER_BUTTON_DPAD_UP: setKey(input, "up", down); break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: setKey(input, "down", down); break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: setKey(input, "left", down); break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: setKey(input, "right", down); break;
    default: break;
    }
}

// The key counterpart of setButton: the held set and Input change together. Names come from
// keyName or from the pad's fixed key names.
void InputDevices::setKey(Input& input, const std::string& name, bool held) {
    if (held) {
        keysHeld_.insert(name);
        input.pressKey(name);
    } else {
        keysHeld_.erase(name);
        input.releaseKey(name);
    }
}

// SDL gives cdevice.which two meanings: a device index when a pad is added, a joystick instance id
// when it is removed. Pads are stored by instance id, which stays the same while a pad is
// connected, whereas indices can shift.
void InputDevices::handleControllerDevice(const SDL_Event& event, Input& input) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (!controllersEnabled_) return;
        SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
        if (!pad) {
            Log::warn("input", "cannot open game controller {}: {}", event.cdevice.which, SDL_GetError());
            return;
        }
        // Converts to the id that the removal event will carry.
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (controllers_.count(id)) {
            SDL_GameControllerClose(pad);  // already open (reported twice at start-up)
            return;
        }
        controllers_[id] = pad;
        Log::info("input", "game controller: {}", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
        return;
    }
    auto it = controllers_.find(event.cdevice.which);
    if (it != controllers_.end()) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
        controllers_.erase(it);
    }
    // An unplugged pad must not leave the tank driving or firing.
    input.clearAxisOverride(kHorizontalAxis);
    input.clearAxisOverride(kVerticalAxis);
    axesOverridden_ = false;
    // Walks a copy because setButton erases from buttonsHeld_, which would invalidate the iterator
    // and the name being used.
    for (const std::string& b : std::set<std::string>(buttonsHeld_)) setButton(input, b, false);
}

// Sends a release for what is recorded as held, with pointers lifted at their last positions, and
// then empties the records. A finger's later events find no entry in fingers_ and are ignored
// until it goes down again.
void InputDevices::releaseAll(Input& input) {
    // Calls Input directly rather than setKey, which would erase from the set during the loop.
    for (const std::string& k : keysHeld_) input.releaseKey(k);
    keysHeld_.clear();
    for (const std::string& b : std::set<std::string>(buttonsHeld_)) setButton(input, b, false);
    for (const auto& [id, finger] : fingers_) input.pushPointer({finger.pointerId, PointerPhase::Up, finger.position});
    fingers_.clear();
    if (mouseDown_) input.pushPointer({kMousePointerId, PointerPhase::Up, lastMouse_});
    mouseDown_ = false;
    if (axesOverridden_) {
        input.clearAxisOverride(kHorizontalAxis);
        input.clearAxisOverride(kVerticalAxis);
        axesOverridden_ = false;
    }
}

} // namespace ta
