#include "battle/BattlePause.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GeneralScript.h"

namespace ta {

void BattlePause::awake() {
    if (panel) panel->setActive(false);
    Ref<BattlePause> self(this);
    engine().onPauseRequested = [self] {
        // Escape again, or start again, goes back to the battle.
        if (self) self->Back();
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

bool BattlePause::resultShown() const {
    for (const ResultExit& exit : resultExits)
        if (exit.page && exit.page->activeInHierarchy()) return true;
    return false;
}

// The battle is over: nothing is left to hold still.
void BattlePause::Open() {
    if (paused_ || resultShown()) return;
    paused_ = true;
    scaleBefore_ = engine().time().timeScale;
    engine().time().timeScale = 0;
    if (message) {
        messageWasShown_ = message->activeSelf();
        message->setActive(false);
    }
    if (panel) panel->setActive(true);
    if (confirmLeave) confirmLeave->setActive(false);
    showSoundState();
    Log::debug("battle", "paused");
}

void BattlePause::Resume() {
    if (!paused_) return;
    paused_ = false;
    engine().time().timeScale = scaleBefore_;
    if (panel) panel->setActive(false);
    if (message && messageWasShown_) message->setActive(true);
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

void BattlePause::Back() {
    if (paused_ && confirmLeave && confirmLeave->activeSelf()) CancelLeave();
    else if (paused_) Resume();
    else if (resultShown()) pressResultExit();
    else Open();
}

// The topmost page shown (the last given) answers, as a tap on its button would: a button that
// is hidden or switched off does nothing.
void BattlePause::pressResultExit() {
    for (auto exit = resultExits.rbegin(); exit != resultExits.rend(); ++exit)
        if (exit->page && exit->page->activeInHierarchy()) {
            if (exit->button) exit->button->click();
            return;
        }
}

void BattlePause::ConfirmLeave() {
    // Resumes first, so that the time scale is already restored when the leave callback runs.
    Resume();
    if (leave) leave();
}

} // namespace ta
