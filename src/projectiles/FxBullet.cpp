/*
 * Holds the set-up that two bullets of the family change. FxBullet4 starts solid and lets a timer
 * in update() make it a trigger, while FxBullet7 keeps the base set-up and silences its particles.
 */
#include "projectiles/FxBullet.h"

#include "platform/Engine.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/CapsuleCollider.h"

namespace ta {

void FxBullet4::setTrigger(bool trigger) {
    if (auto* capsule = getComponent<CapsuleCollider>()) capsule->setIsTrigger(trigger);
}

bool FxBullet4::armed() const {
    auto* capsule = getComponent<CapsuleCollider>();
    return capsule && capsule->isTrigger();
}

void FxBullet4::setUp() {
    // The base setUp() is not called: it would overwrite m_MaxLifeTime with this bullet's range of
    // 0, and the delayed removal below needs the 2 s from the constructor.
    setTrigger(false);
    // A bomb that found nothing to set it off disappears quietly.
    engine().destroy(&gameObject(), m_MaxLifeTime);
}

void FxBullet4::update() {
    timeTrigger += static_cast<float>(engine().time().deltaTime);
    if (timeTrigger >= kTriggerEvery) {
        timeTrigger = 0;
        setTrigger(true);
    }
}

void FxBullet7::setUp() {
    ExplosiveBullet::setUp();
    if (m_ExplosionParticles) m_ExplosionParticles->stop();
}

} // namespace ta
