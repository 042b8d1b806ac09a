/*
 * Arms a bomb by turning its sphere collider from solid into a trigger, then makes the first
 * trigger contact a blast around the bomb. The collider itself holds the armed state, so armed()
 * reads it back from there. What was struck does not decide who is hurt; each body in range is
 * judged by its own tag.
 */
#include "projectiles/ShellBounce.h"

#include "combat/HitTarget.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "projectiles/BlastRules.h"
#include "projectiles/ShieldRules.h"
#include "projectiles/ShotBy.h"
#include "state/GeneralScript.h"
#include "state/Tags.h"

namespace ta {

void ShellBounce::setTrigger(bool trigger) {
    if (auto* sphere = getComponent<SphereCollider>()) sphere->setIsTrigger(trigger);
}

bool ShellBounce::armed() const {
    auto* sphere = getComponent<SphereCollider>();
    return sphere && sphere->isTrigger();
}

void ShellBounce::start() { setTrigger(false); }

void ShellBounce::update() {
    timeTrigger += static_cast<float>(engine().time().deltaTime);
    if (timeTrigger >= kArmingSeconds) {
        // The timer starts over, so the trigger is set again every 1.5 s, which changes nothing on
        // an armed bomb.
        timeTrigger = 0;
        setTrigger(true);
    }
}

void ShellBounce::onTriggerEnter(Collider& other) {
    if (exploded_) return;
    // Set before any damage, so that a second contact in the same step cannot repeat the blast.
    exploded_ = true;
    const Rigidbody* struckBody = other.attachedRigidbody();
    ShotBy::noteStrike(&transform(), struckBody ? struckBody->gameObject() : other.gameObject());
    if (expEffect) {
        expEff = engine().instantiate(expEffect, transform().position(), transform().rotation());
        // A single shared slot: a later bomb's effect replaces this one.
        GeneralScript::expEffBounceShell = expEff;
    }
    BlastRules::forEachBody(transform().position(), m_ExplosionRadius, m_TankMask, [&](Collider&, Rigidbody& body) {
        GameObject& tank = body.gameObject();
        HitTarget* target = tank.getComponent<HitTarget>();
        if (!target) return;
        if (tank.compareTag(Tags::kPlayer)) {
            ShieldRules::hit(*target, m_MaxDamage, &transform());
        } else if (BlastRules::isTemplateCompetitor(tank.tag())) {
            // The only competitors this bomb reaches; it never looks at their shields.
            target->takeHit(m_MaxDamage, &transform());
        }
    });
    engine().destroy(&gameObject());
}

} // namespace ta
