#include "player/Skill12.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "projectiles/BlastRules.h"
#include "projectiles/BurstEffects.h"
#include "state/BattleSeam.h"

namespace ta {

void Skill12::start() {
    assetsNT = BattleSeam::currentEffectsContainer();
    m_MaxDamage = m_MaxDamageAI = kDamage;
    if (!m_ExplosionParticles) m_ExplosionParticles = getComponentInChildren<ParticleSystem>(true);
    if (!m_ExplosionAudio && m_ExplosionParticles) m_ExplosionAudio = m_ExplosionParticles->getComponent<AudioSource>();
    engine().destroy(&gameObject(), m_MaxLifeTime);
}

void Skill12::onTriggerEnter(Collider& other) {
    if (exploded_) return;  // one explosion, even when several contacts arrive in one step
    exploded_ = true;
    BlastRules::damageStone(other, m_MaxDamageStones);
    Blast blast;
    blast.centre = transform().position();
    blast.radius = m_ExplosionRadius;
    blast.layerMask = m_TankMask;
    blast.playerDamage = m_MaxDamage;
    blast.competitorDamage = m_MaxDamageAI;
    blast.cause = &transform();
    BlastRules::strike(other, blast);
    if (sound_) sound_->stop();
    BurstEffects::releaseParticles(m_ExplosionParticles.get(), assetsNT.get());
    BurstEffects::playSoundByRule(m_ExplosionAudio.get());
    engine().destroy(&gameObject());
}

} // namespace ta
