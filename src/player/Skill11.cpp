/*
 * Ends a teleport shot's flight once, by timer or by touch. Both update and onTriggerEnter lead to
 * land(), and landed_ lets only the first through, so the tank is moved a single time.
 */
#include "player/Skill11.h"

#include "combat/TeleportLanding.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "projectiles/BurstEffects.h"
#include "state/BattleSeam.h"

namespace ta {

void Skill11::start() {
    assetsNT = BattleSeam::currentEffectsContainer();
    // Replaces whatever lifetime was set before, the default 2.0 included, with 0.5 s.
    m_MaxLifeTime = kLifetime;
    if (!m_ExplosionParticles) m_ExplosionParticles = getComponentInChildren<ParticleSystem>(true);
}

void Skill11::update() {
    if (landed_) return;
    time += Time::deltaTime();
    if (time >= m_MaxLifeTime) land();
}

void Skill11::onTriggerEnter(Collider& other) {
    if (!landed_ && !other.isTrigger()) land();  // other shells are flown through
}

void Skill11::land() {
    landed_ = true;
    const glm::vec3 at = transform().position();
    Log::debug("skills", "teleport shell ends at ({}, {}, {})", at.x, at.y, at.z);
    // Only x and z follow the shell: ending at (3, 1.5, -4) gives x 3, z -4 and the fixed landing
    // height.
    positionTele = {at.x, kLandingHeight, at.z};
    BurstEffects::releaseParticles(m_ExplosionParticles.get(), assetsNT.get());
    if (Transform* tank = itTank.get()) TeleportLanding::land(*tank, positionTele);
    engine().destroy(&gameObject());
}

} // namespace ta
