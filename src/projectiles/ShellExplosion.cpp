/*
 * Sets up a shell's effects, damage and timed removal in start(), then resolves its first contact
 * in one pass: stone damage, blast, effects, removal. Without a contact, only the timed removal
 * happens and no burst is shown.
 */
#include "projectiles/ShellExplosion.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "projectiles/BlastRules.h"
#include "projectiles/BurstEffects.h"
#include "state/BattleSeam.h"

namespace ta {

void ShellExplosion::start() {
    BurstEffects::linkEffects(gameObject(), m_ExplosionParticles, m_ExplosionAudio, burstLook);
    assetsNT = BattleSeam::currentEffectsContainer();
    // Both amounts are overwritten here, so values given to these fields before start do not last.
    m_MaxDamage = kPlayerDamage;
    m_MaxDamageAI = kCompetitorDamage;
    engine().destroy(&gameObject(), m_MaxLifeTime);
}

void ShellExplosion::onTriggerEnter(Collider& other) {
    if (exploded_) return;  // one explosion, even when several contacts arrive in one step
    exploded_ = true;
    BlastRules::damageStone(other, m_MaxDamageStones);
    // Player and competitor damage are passed separately because the two amounts are set
    // independently.
    BlastRules::strike(other, BlastRules::around(transform(), m_ExplosionRadius, m_TankMask, m_MaxDamage, m_MaxDamageAI));
    BurstEffects::releaseParticles(m_ExplosionParticles.get(), assetsNT.get());
    BurstEffects::playSound(m_ExplosionAudio.get());
    engine().destroy(&gameObject());
}

} // namespace ta
