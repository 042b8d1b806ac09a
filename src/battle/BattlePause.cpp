/*
 * Freezes a battle by setting the engine's time scale to 0 and puts the former scale back on
 * resuming. While the component lives, the engine's pause and focus callbacks lead here. Open and
 * Resume ignore a call that would repeat the present state.
 */
#include "battle/BattlePause.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "state/GeneralScript.h"

namespace ta {

void BattlePause::awake() {
    if (panel) panel->setActive(false);
    Ref<BattlePause> self(this);
    engine().onPauseRequested = [self] {
        if (!self) return;
        // Escape again, or start again, goes back to the battle.
        if (self->paused()) self->Resume();
        else self->Open();
    };
    engine().onFocusLost = [self] {
        if (self) self->Open();
    };
}

void BattlePause::onDestroy() {
    // The time scale outlives the scene: a battle left while paused must not freeze the next one.
    if (paused_) engine().time().timeScale = scaleBefore_;
    engine().onPauseRequested = nullptr;
    engine().onFocusLost = nullptr;
}

void BattlePause::Open() {
    // Without this test, losing the focus while paused would save 0 as the former scale, and
    // Resume would leave the battle frozen.
    if (paused_) return;
    paused_ = true;
    scaleBefore_ = engine().time().timeScale;
    engine().time().timeScale = 0;
    if (panel) panel->setActive(true);
    // Resume does not hide the question, so one left open in an earlier pause is closed here.
    if (confirmLeave) confirmLeave->setActive(false);
    showSoundState();
    Log::debug("battle", "paused");
}

void BattlePause::Resume() {
    if (!paused_) return;
    paused_ = false;
    engine().time().timeScale = scaleBefore_;
    if (panel) panel->setActive(false);
    Log::debug("battle", "resumed");
}

void BattlePause::ToggleSound() {
    GeneralScript::onOffSound = !GeneralScript::onOffSound;
    showSoundState();
}

void BattlePause::showSoundState() {
    if (soundLabel) soundLabel->setText(GeneralScript::onOffSound ? kSoundOn : kSoundOff);
}

void BattlePause::AskLeave() {
    if (confirmLeave) confirmLeave->setActive(true);
}

void BattlePause::CancelLeave() {
    if (confirmLeave) confirmLeave->setActive(false);
}

void BattlePause::ConfirmLeave() {
    // Resumes first, so that the time scale is already restored when the leave callback runs.
    Resume();
    if (leave) leave();
}

} // namespace ta
