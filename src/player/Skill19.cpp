/*
 * Casts a fresh ray every frame from the beam's current place, so the beam follows whatever
 * carries it. The same result picks the target, the line's far end and the flash's position. Once
 * the time is up, end() runs first and the frame's ray still follows.
 */
#include "player/Skill19.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "projectiles/BurstEffects.h"
#include "projectiles/ShieldRules.h"
#include "projectiles/ShotBy.h"
#include "state/BattleSeam.h"
#include "state/Tags.h"

namespace ta {

void Skill19::start() {
    assetsNT = BattleSeam::currentEffectsContainer();
    checkFire = false;
    m_MaxDamage = kDamage;
    if (!gunLine) gunLine = getComponent<LineRenderer>();
    // update writes points 0 and 1, so the line needs at least two.
    if (gunLine && gunLine->positionCount() < 2) gunLine->setPositionCount(2);
    if (!m_ExplosionParticles) m_ExplosionParticles = getComponentInChildren<ParticleSystem>(true);
}

void Skill19::update() {
    time += Time::deltaTime();
    // The beam goes at the end of this frame; this frame's ray still counts.
    if (time > kLifetime && !ended_) end();

    const glm::vec3 origin = transform().position();
    const glm::vec3 ahead = transform().forward();
    const std::optional<RaycastHit> found = Physics::raycast(origin, ahead, maxDistance, Physics::kDefaultRaycastLayers,
                                                                QueryTriggers::Ignore, ShotBy::notShooter(gameObject()));
    Collider* collider = found ? found->collider.get() : nullptr;
    if (collider) {
        Rigidbody* body = found->rigidbody.get();
        // A collider with a rigidbody counts as part of that body, so the body's object takes the
        // hit.
        hit(body ? body->gameObject() : collider->gameObject());
    }
    // The far end is the struck point, else endLaser, else the point maxDistance ahead.
    const glm::vec3 far = collider ? found->point : endLaser ? endLaser->position() : origin + ahead * maxDistance;
    if (gunLine) {
        gunLine->setPosition(0, origin);
        gunLine->setPosition(1, far);
    }
    // The flash it leaves shows where it reached.
    if (m_ExplosionParticles && !ended_) m_ExplosionParticles->transform().setPosition(far);
}

// Raising ended_ stops update from moving the flash after its release, so it stays where the
// previous frame put it.
void Skill19::end() {
    ended_ = true;
    BurstEffects::releaseParticles(m_ExplosionParticles.get(), assetsNT.get());
    engine().destroy(&gameObject());
    if (Transform* cannon = tankShotting.get())
        if (Transform* charge = cannon->find(Tags::kLightBulletCopy)) engine().destroy(&charge->gameObject());
}

// Reached on every frame the ray finds something; checkFire goes along so that the beam deals its
// damage once.
void Skill19::hit(GameObject& target) { ShieldRules::beamHitObject(target, m_MaxDamage, &transform(), checkFire); }

} // namespace ta
