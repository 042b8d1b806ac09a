/*
 * Starts and stops an effect's sound as the battle mode and the sound switch change, with check
 * keeping play() from being called on every frame, and removes timed effects when their lifetime
 * is up.
 */
#include "combat/SkillSoundLoop.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "state/BattleModeRules.h"
#include "state/GeneralScript.h"

namespace ta {

void SkillSoundLoop::step(AudioSource* source, bool& check) {
    if (!source) return;
    if (!BattleModeRules::current().soundsPlay) {
        check = false;
        source->stop();
    } else if (GeneralScript::onOffSound && !check) {
        check = true;
        source->play();
    } else if (!GeneralScript::onOffSound && check) {
        check = false;
        source->stop();
    }
}

void SkillSoundLoop::awake() { sound_ = getComponent<AudioSource>(); }

void SkillSoundLoop::update() { step(sound_.get(), check); }

void TimedSkillEffect::update() {
    SkillSoundLoop::update();
    time += Time::deltaTime();
    if (time < lifetime_ || removing_) return;
    // Time keeps counting past the lifetime, so this flag holds the destroy request to one.
    removing_ = true;
    engine().destroy(&gameObject());
}

} // namespace ta
