// SDL events as the game sees them: key names, pointers in screen pixels from the bottom left,
// several fingers at once, and a game controller's stick and buttons.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/window/InputDevices.h"

namespace ta {
namespace {

// Hand-made SDL events go through InputDevices into an Input, and the tests then ask Input what
// the game would see, so no window or real device takes part. The small builders zero an event and
// fill in the fields a test cares about. In the fixture, feed() passes an event on with the screen
// mapping, and nextFrame() has to follow before the queries are made. Devices and input both keep
// what is held from one step to the next, so the later steps of a test build on the earlier ones.
SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The default source of 0 stands for a real mouse. SDL_TOUCH_MOUSEID in its place marks an event
// that SDL made up from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y counted from the top, not
// as points like the mouse. The default touch id differs from SDL_MOUSE_TOUCHID, so the finger
// counts as a real one.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.touchId = touch;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A raw axis runs from -32768 to 32767, and on the stick's vertical axis SDL counts down as
// positive.
SDL_Event padAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

// The state field stays 0 even for a press, so the event type is what tells a press from a
// release.
SDL_Event padButton(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    return e;
}

// Finger fractions are scaled in floating point, where 0.9 * 1280 need not come out as exactly
// 1152, so a thousandth of a pixel is allowed.
void expectAt(const glm::vec2& got, const glm::vec2& expected) {
    EXPECT_NEAR(got.x, expected.x, 1e-3f);
    EXPECT_NEAR(got.y, expected.y, 1e-3f);
}

class InputDevicesTest : public ::testing::Test {
protected:
    void feed(const SDL_Event& e) { devices.handle(e, input, mapping); }
    // Starts a new input frame: events fed since the last call show up in the queries, and the
    // pressed and released edges of the frame before are dropped.
    void nextFrame() { input.beginFrame(); }

    InputDevices devices{false};
    Input input;
    // Window size in points, then drawable size in pixels, so each axis doubles. A mouse at (100,
    // 50) lands at x = 100 * 2 = 200 and y = 720 - 50 * 2 = 620.
    ScreenMapping mapping{{640.0f, 360.0f}, {1280.0f, 720.0f}};  // a high-density screen
};

TEST(InputDevicesKeys, GameNamesForKeys) {
    struct Case {
        SDL_Keycode code;
        const char* name;
    };
    // The main and the keypad Enter share one name, so the game need not tell them apart. The last
    // two rows are keys without a game name, which give an empty string.
    const Case cases[] = {{SDLK_a, "a"},       {SDLK_z, "z"},         {SDLK_h, "h"},         {SDLK_0, "0"},
                          {SDLK_9, "9"},       {SDLK_SPACE, "space"}, {SDLK_ESCAPE, "escape"}, {SDLK_RETURN, "return"},
                          {SDLK_KP_ENTER, "return"}, {SDLK_LEFT, "left"}, {SDLK_RIGHT, "right"}, {SDLK_UP, "up"},
                          {SDLK_DOWN, "down"}, {SDLK_F1, "f1"},       {SDLK_F11, "f11"},     {SDLK_F12, "f12"},
                          {SDLK_CAPSLOCK, ""}, {SDLK_F13, ""}};
    for (const Case& c : cases) EXPECT_EQ(InputDevices::keyName(c.code), c.name) << c.code;
}

TEST_F(InputDevicesTest, KeysPressHoldAndReleaseIgnoringRepeats) {
    feed(key(SDL_KEYDOWN, SDLK_w));
    nextFrame();
    EXPECT_TRUE(input.getKeyDown("w"));
    // The same key press also feeds the vertical axis, so one event has to reach both the key
    // state and the axis.
    EXPECT_FLOAT_EQ(input.getAxis("Vertical1"), 1.0f);
    feed(key(SDL_KEYDOWN, SDLK_w, true));  // the system's auto-repeat
    nextFrame();
    EXPECT_TRUE(input.getKey("w"));
    // Still held, but not pressed again: taking the repeat for a new press would fire one-shot
    // actions over and over while a key is down.
    EXPECT_FALSE(input.getKeyDown("w"));
    feed(key(SDL_KEYUP, SDLK_w));
    nextFrame();
    // The release edge shows in the same frame in which the key stops counting as held.
    EXPECT_TRUE(input.getKeyUp("w"));
    EXPECT_FALSE(input.getKey("w"));
}

TEST_F(InputDevicesTest, MouseIsAPointerOnlyWhileTheLeftButtonIsHeld) {
    feed(mouseMotion(100, 50));                                 // hovering
    // The right button must not start a pointer, nor turn the hovering before it into a drag.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_RIGHT));
    nextFrame();
    EXPECT_TRUE(input.pointerEvents().empty());

    // Press, move and release all arrive within one frame. They must come out as three events in
    // order, or a click shorter than a frame would be lost.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    feed(mouseMotion(110, 60));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 110, 60));
    nextFrame();
    const auto& events = input.pointerEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    EXPECT_EQ(events[1].phase, PointerPhase::Move);
    EXPECT_EQ(events[2].phase, PointerPhase::Up);
    for (const auto& e : events) EXPECT_EQ(e.pointerId, InputDevices::kMousePointerId);
    // Window points to drawable pixels (twice as dense), y flipped to count from the bottom.
    EXPECT_EQ(events[0].position, glm::vec2(200.0f, 620.0f));
    EXPECT_EQ(events[1].position, glm::vec2(220.0f, 600.0f));
    // The release came in the same frame as the press, so nothing is left held although the frame
    // still lists the press.
    EXPECT_FALSE(input.anyPointerHeld());
}

TEST_F(InputDevicesTest, TwoFingersAtOnceAreTwoPointers) {
    feed(finger(SDL_FINGERDOWN, 501, 0.1f, 0.8f));  // thumb on the movement stick
    feed(finger(SDL_FINGERDOWN, 777, 0.9f, 0.7f));  // thumb on the fire button
    nextFrame();
    ASSERT_EQ(input.pointersHeld().size(), 2u);
    // SDL's finger ids (501, 777) are arbitrary, so pointers are numbered from 1 in order of
    // touching. Here x = 0.1 * 1280 = 128 and y = (1 - 0.8) * 720 = 144.
    expectAt(input.pointersHeld().at(1), {128.0f, 144.0f});
    expectAt(input.pointersHeld().at(2), {1152.0f, 216.0f});

    feed(finger(SDL_FINGERMOTION, 501, 0.2f, 0.8f));
    feed(finger(SDL_FINGERUP, 777, 0.9f, 0.7f));
    nextFrame();
    // Lifting one finger must leave the other's pointer alone, and its move in the same frame
    // still counts: 0.2 * 1280 = 256.
    ASSERT_EQ(input.pointersHeld().size(), 1u);
    expectAt(input.pointersHeld().at(1), {256.0f, 144.0f});

    // A new finger takes the lowest free id; the one still down keeps its own.
    feed(finger(SDL_FINGERDOWN, 9000, 0.5f, 0.5f));
    nextFrame();
    // Finger 777 gave back id 2 when it lifted, so the new finger gets 2 and not 3. The newest
    // event is the last in the list.
    EXPECT_EQ(input.pointerEvents().back().pointerId, 2);
    EXPECT_EQ(devices.fingersDown(), 2u);
}

TEST_F(InputDevicesTest, EmulatedEventsAreNotCountedTwice) {
    // SDL can turn touches into mouse events and the mouse into touches. Both kinds are dropped by
    // their marker ids, since one contact would otherwise become two pointers.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // from a touch
    feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));                     // from the mouse
    feed(finger(SDL_FINGERUP, 42, 0.5f, 0.5f));  // a finger we never saw go down
    nextFrame();
    EXPECT_TRUE(input.pointerEvents().empty());
}

TEST(InputDevicesStick, DeadZoneAndFullRange) {
    struct Case {
        Sint16 raw;
        float expected;
    };
    // Values past the dead zone are stretched to fill the whole range, so the stick does not jump
    // as it leaves the zone. The last row fits a zone of 0.2: (0.6 - 0.2) / (1 - 0.2) = 0.5. A raw
    // 6000 is about 0.18 of full and still reads as zero.
    const Case cases[] = {{0, 0.0f}, {3000, 0.0f}, {-6000, 0.0f}, {32767, 1.0f}, {-32768, -1.0f}, {static_cast<Sint16>(0.6f * 32767), 0.5f}};
    for (const Case& c : cases) EXPECT_NEAR(InputDevices::stickValue(c.raw), c.expected, 1e-3f) << c.raw;
}

TEST_F(InputDevicesTest, ControllerDrivesAxesAndButtons) {
    feed(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    feed(padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768));  // pushed up
    feed(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    feed(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_Y));
    nextFrame();
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal1"), 1.0f);
    // The raw value was negative, so the sign is turned round: up is positive for the game, as
    // with the W key.
    EXPECT_FLOAT_EQ(input.getAxis("Vertical1"), 1.0f);
    EXPECT_TRUE(input.getButton(InputDevices::kFireButton));
    EXPECT_TRUE(input.getButton("Skill2"));
    EXPECT_FALSE(input.getButton("Skill1"));

    feed(padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A));
    // 1000 of 32767 is about 0.03. A stick at rest seldom reads exactly zero, so the axis has to
    // return to a clean 0 here.
    feed(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 1000));  // back inside the dead zone
    nextFrame();
    EXPECT_FALSE(input.getButton(InputDevices::kFireButton));
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal1"), 0.0f);

    // Unplugging the pad lets go of everything it held.
    SDL_Event removed{};
    // Y and the upward push are still held at this point, and no release event for them will come.
    // The earlier pad events carry id 0 and this one 3, so letting go does not hang on matching
    // ids.
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 3;
    feed(removed);
    nextFrame();
    EXPECT_FALSE(input.getButton("Skill2"));
    EXPECT_FLOAT_EQ(input.getAxis("Vertical1"), 0.0f);
}

// In the menus A confirms, B goes back and the pad moves the focus as the arrow keys do.
TEST_F(InputDevicesTest, TheControllersMenuButtonsAndPad) {
    feed(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    feed(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B));
    feed(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    nextFrame();
    // One press of A sets two buttons at once, submit and fire; which of them matters is left to
    // whoever asks.
    EXPECT_TRUE(input.getButton(InputDevices::kSubmitButton));
    EXPECT_TRUE(input.getButton(InputDevices::kFireButton)) << "A still fires in a battle";
    EXPECT_TRUE(input.getButton(InputDevices::kCancelButton));
    EXPECT_TRUE(input.getButton("Skill3")) << "B still uses the third skill";
    // The pad's direction is reported as the arrow key itself, so it gives key edges for moving
    // the focus and drives the horizontal axis as well.
    EXPECT_TRUE(input.getKeyDown("left"));
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal1"), -1.0f);
    feed(padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A));
    feed(padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B));
    feed(padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    nextFrame();
    EXPECT_FALSE(input.getButton(InputDevices::kSubmitButton));
    EXPECT_FALSE(input.getButton(InputDevices::kCancelButton));
    EXPECT_TRUE(input.getKeyUp("left"));
}

// The round trip starts from the name because two keys share "return": going from the keypad's
// code to a name and back could end at the other key.
TEST(InputDevicesKeys, KeyCodesForGameNamesAndBack) {
    for (const char* name : {"a", "z", "0", "9", "space", "escape", "return", "left", "right", "up", "down", "f1", "f12",
                             "backspace", "tab"}) {
        const std::int32_t code = InputDevices::keyCode(name);
        EXPECT_NE(code, 0) << name;
        EXPECT_EQ(InputDevices::keyName(code), name);
    }
    // 0 is SDLK_UNKNOWN, the answer for names without a key. Names are matched in lower case, so
    // "A" is unknown although "a" is not, and "10" is not taken for its first digit.
    for (const char* unknown : {"", "f13", "hyperspace", "A", "10"}) EXPECT_EQ(InputDevices::keyCode(unknown), 0) << unknown;
}

TEST_F(InputDevicesTest, LosingTheFocusLetsGoOfEverything) {
    // One held input of each kind: key, mouse, finger, pad button and stick. The mouse and the
    // finger make up the two pointers expected below.
    feed(key(SDL_KEYDOWN, SDLK_d));
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    feed(finger(SDL_FINGERDOWN, 5, 0.25f, 0.5f));
    feed(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X));
    feed(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767));
    nextFrame();
    ASSERT_TRUE(input.getKey("d"));
    ASSERT_EQ(input.pointersHeld().size(), 2u);

    // Once the focus is gone, the real key-up may go to another window, so the releases have to be
    // made up here or a tank would keep driving.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    feed(focus);
    nextFrame();
    EXPECT_FALSE(input.getKey("d"));
    // The forced release gives a proper edge too, so code that waits for a key-up is not left
    // hanging.
    EXPECT_TRUE(input.getKeyUp("d"));
    EXPECT_TRUE(input.pointersHeld().empty());
    EXPECT_FALSE(input.getButton("Skill1"));
    EXPECT_FLOAT_EQ(input.getAxis("Vertical1"), 0.0f);
    // The finger is released where it last was, not at the corner.
    for (const auto& e : input.pointerEvents()) EXPECT_NE(e.position, glm::vec2(0.0f));
}

} // namespace
} // namespace ta
