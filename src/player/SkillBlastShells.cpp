/*
 * Gives two of the blast shells their extra behaviour on top of the shared start and contact
 * handling: one plays a second particle system, the other switches its capsule from solid to
 * trigger.
 */
#include "player/SkillBlastShells.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/CapsuleCollider.h"

namespace ta {

void Skill8::start() {
    SkillBlastShell::start();
    if (m_bullet) m_bullet->play();
}

void Skill13::start() {
    SkillBlastShell::start();
    setTrigger(false);  // it bounces until it is armed
}

// The base update is not needed here: the base start() has already scheduled the removal.
void Skill13::update() {
    timeTrigger += Time::deltaTime();
    if (timeTrigger < kArmingSeconds) return;
    timeTrigger = 0;
    setTrigger(true);
}

void Skill13::onTriggerEnter(Collider& other) {
    if (armed()) SkillBlastShell::onTriggerEnter(other);
}

// The capsule's trigger state is the sole record of arming, so without a capsule no contact sets
// the shell off.
bool Skill13::armed() const {
    auto* capsule = getComponent<CapsuleCollider>();
    return capsule && capsule->isTrigger();
}

void Skill13::setTrigger(bool trigger) {
    if (auto* capsule = getComponent<CapsuleCollider>()) capsule->setIsTrigger(trigger);
}

} // namespace ta
