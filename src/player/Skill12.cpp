#include "player/Skill12.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "projectiles/BlastRules.h"
#include "projectiles/BurstEffects.h"
#include "state/BattleSeam.h"
#include "state/SoundRule.h"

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
    if (sound_) sound_->stop();  // the whistle ends with the fall
    BlastRules::strike(other, BlastRules::around(transform(), m_ExplosionRadius, m_TankMask, m_MaxDamage, m_MaxDamageAI));
    BurstEffects::releaseParticles(m_ExplosionParticles.get(), assetsNT.get());
    SoundRule::play(m_ExplosionAudio.get());
    engine().destroy(&gameObject());
}

} // namespace ta
