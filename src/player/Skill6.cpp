/*
 * Ends a short flight in one burst, from the timer or from a solid contact. Stones and terrain are
 * touched on the contact path alone; running out of time just releases the particles and removes
 * the shell.
 */
#include "player/Skill6.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "projectiles/BlastRules.h"
#include "projectiles/BurstEffects.h"

namespace ta {

void Skill6::start() {
    m_MaxLifeTime = kLifetime;
    if (!m_ExplosionParticles) m_ExplosionParticles = getComponentInChildren<ParticleSystem>(true);
}

void Skill6::update() {
    if (burst_) return;
    time += Time::deltaTime();
    if (time >= m_MaxLifeTime) burst();
}

void Skill6::onTriggerEnter(Collider& other) {
    // With burst_ checked first, two colliders met in the same step give damage to the first one
    // only.
    if (burst_ || other.isTrigger()) return;  // other shells are flown through
    BlastRules::damageStone(other, m_MaxDamageStones);
    BlastRules::breakTerrain(other);
    burst();
}

void Skill6::burst() {
    burst_ = true;
    BurstEffects::releaseParticles(m_ExplosionParticles.get(), nullptr);
    engine().destroy(&gameObject());
}

} // namespace ta
