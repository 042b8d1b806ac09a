/*
 * Adds a whistle to the blast shell: update steps the sound before the base class's flight, and
 * beforeBlast silences it.
 */
#include "player/Skill12.h"

#include "combat/SkillSoundLoop.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"

namespace ta {

void Skill12::awake() { whistle_ = getComponent<AudioSource>(); }

void Skill12::update() {
    SkillSoundLoop::step(whistle_.get(), check);
    SkillBlastShell::update();
}

// The whistle ends with the fall.
void Skill12::beforeBlast(Collider&) {
    if (whistle_) whistle_->stop();
}

} // namespace ta
