/*
 * Links its effects and books its own removal at start, then plays those effects if a contact
 * comes first. With no contact within m_MaxLifeTime the shell goes without a burst.
 */
#include "projectiles/ShellD.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "projectiles/BurstEffects.h"

namespace ta {

void ShellD::start() {
    BurstEffects::linkEffects(gameObject(), m_ExplosionParticles, m_ExplosionAudio, burstLook);
    engine().destroy(&gameObject(), m_MaxLifeTime);
}

void ShellD::onTriggerEnter(Collider&) {
    if (exploded_) return;
    exploded_ = true;
    // Its particles stay at the scene root.
    BurstEffects::releaseParticles(m_ExplosionParticles.get(), nullptr);
    BurstEffects::playSound(m_ExplosionAudio.get());
    engine().destroy(&gameObject());
}

} // namespace ta
