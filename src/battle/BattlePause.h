// The pause panel over a battle. While it shows, the battle's time stands still: the engine's time
// scale is 0, so physics, timed sequences, delayed calls, tweens and effects all wait. Escape, a
// controller's start button, the HUD's pause control and the window losing the focus open it;
// never over the battle's result, where escape presses the page's way home instead.
#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class Button;
class GameObject;
class Text;

class BattlePause : public Component {
public:
    static constexpr const char* kSoundOn = "SOUND: ON";
    static constexpr const char* kSoundOff = "SOUND: OFF";

    // A result page and the button that leads home from it.
    struct ResultExit {
        Ref<GameObject> page;
        Ref<Button> button;
    };

    // --- scene data ---
    Ref<GameObject> panel;         // hidden until the battle is paused
    Ref<GameObject> confirmLeave;  // the question before leaving, inside the panel
    Ref<Text> soundLabel;
    Ref<GameObject> message;       // the HUD's round message, hidden while the panel shows
    std::vector<ResultExit> resultExits;  // what opens over a page comes after it
    std::function<void()> leave;   // the battle's own way out

    bool paused() const { return paused_; }
    bool resultShown() const;
    void Open();
    void Resume();
    void ToggleSound();
    // Leaving asks first; only the confirmation leaves.
    void AskLeave();
    void CancelLeave();
    void ConfirmLeave();
    // One step back from what shows on top: the question's NO, the panel's RESUME, the result's
    // way home; over the battle itself, the panel opens.
    void Back();

    void awake() override;
    void onDestroy() override;

private:
    void showSoundState();
    void pressResultExit();

    bool paused_ = false;
    bool messageWasShown_ = false;
    float scaleBefore_ = 1.0f;
};

} // namespace ta
