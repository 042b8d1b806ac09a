// The pause panel over a battle. While it shows, the battle's time stands still: the engine's time
// scale is 0, so physics, timed sequences, delayed calls, tweens and effects all wait. Escape, a
// controller's start button, the HUD's pause control and the window losing the focus open it.
#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class GameObject;
class Text;

class BattlePause : public Component {
public:
    static constexpr const char* kSoundOn = "SOUND: ON";
    static constexpr const char* kSoundOff = "SOUND: OFF";

    // --- scene data ---
    Ref<GameObject> panel;         // hidden until the battle is paused
    Ref<GameObject> confirmLeave;  // the question before leaving, inside the panel
    Ref<Text> soundLabel;
    std::function<void()> leave;   // the battle's own way out

    bool paused() const { return paused_; }
    void Open();
    void Resume();
    void ToggleSound();
    // Leaving asks first; only the confirmation leaves.
    void AskLeave();
    void CancelLeave();
    void ConfirmLeave();

    void awake() override;
    void onDestroy() override;

private:
    void showSoundState();

    bool paused_ = false;
    float scaleBefore_ = 1.0f;
};

} // namespace ta
