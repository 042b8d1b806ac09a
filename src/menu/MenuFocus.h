// The menu without a pointer: a focus frame moves between the buttons a tap could reach with the
// arrow keys, WASD or a controller's stick and pad; return or the controller's A presses the
// focused button, backspace or B goes back as escape does. The frame shows only once the keys or
// the controller are used and hides again at the next tap. Over a battle it wakes only while one
// of the battle's panels shows: the same keys drive the tank the rest of the time.
#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class Button;

class MenuFocus : public Component {
public:
    // A stick pushed past this moves the focus once; it must come back below the release
    // threshold, or be held for the repeat delay, to move it again.
    static constexpr float kPushThreshold = 0.5f;
    static constexpr float kReleaseThreshold = 0.3f;
    static constexpr float kRepeatDelaySeconds = 0.4f;
    static constexpr float kRepeatEverySeconds = 0.15f;
    // Extra room around the focused button, in canvas units.
    static constexpr float kFrameMargin = 14.0f;
    // How often a lost focus looks for a new button (a screen that slides in comes within reach
    // only as it arrives).
    static constexpr float kRefocusEverySeconds = 0.2f;
    static constexpr const char* kConfirmKey = "return";
    static constexpr const char* kBackKey = "backspace";
    // How many left screens a return can find its control on.
    static constexpr size_t kRememberedControls = 16;

    // --- scene data ---
    // The frame drawn around the focused button, on a canvas over the menu.
    Ref<GameObject> frame;
    // When given, only buttons inside a shown one of these are reached, and with none shown the
    // focus sleeps.
    std::vector<Ref<GameObject>> panels;
    // Going back; without it the scene's own back request.
    std::function<void()> back;

    Button* focused() const { return focused_.get(); }
    void focus(Button* button);

    // The buttons a tap could press now: on an active object, interactable, on the screen and
    // not covered by anything in front of them (and inside a shown panel, when panels are given).
    std::vector<Button*> reachableButtons();
    // No panel given, or one of them shown.
    bool awake() const;
    // The best next button from `from` in direction `dir` (screen pixels), or null.
    static Button* nextInDirection(const glm::vec2& from, const glm::vec2& dir, const std::vector<Button*>& candidates);

    void update() override;
    void lateUpdate() override;

private:
    glm::vec2 stickDirection() const;
    // A zero direction only makes sure something is focused.
    void move(const glm::vec2& dir);
    bool stillReachable(Button& button);
    bool insideShownPanel(const Button& button) const;
    // Back on a screen, the control the player left it from; else a marked first choice; else
    // the largest button, the screen's main action.
    Button* freshChoice(const std::vector<Button*>& candidates);
    void moveToMarkedFirstChoice();
    void rememberLeft(Button& button);
    // A panel that opens anew starts without the controls left on its earlier showing.
    void forgetReopenedPanels();
    // Asleep, held keys and buttons are only watched: a stick still held from driving, or a
    // fire button still down, must be let go before it acts on a panel.
    void watchWhileAsleep(float stickStrength, bool submit, bool cancel);
    void placeFrame();

    Ref<Button> focused_;
    std::vector<Ref<Button>> leftFrom_;  // the controls the focus was on when they went out of reach, newest last
    std::vector<bool> panelWasShown_;
    bool keyboardMode_ = false;  // the keys or a controller were used since the last tap
    bool placedByChoice_ = false;  // on the largest button for want of a marked one, not moved since
    bool stickHeld_ = false;
    bool submitWas_ = false;  // the controller's buttons are read held; presses are their edges
    bool cancelWas_ = false;
    float heldFor_ = 0;
    float nextRepeatAt_ = 0;
    float refocusIn_ = 0;
};

} // namespace ta
