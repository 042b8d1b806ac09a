#include "player/SkillBlastShell.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "projectiles/BurstEffects.h"
#include "state/BattleSeam.h"
#include "state/SoundRule.h"

namespace ta {

// The life stays at its 2 s default until the shell starts and takes its member's own.
SkillBlastShell::SkillBlastShell(const BlastShellTraits& traits) : m_ExplosionRadius(traits.radius), traits_(traits) {}

void SkillBlastShell::start() {
    assetsNT = BattleSeam::currentEffectsContainer();
    m_MaxDamage = m_MaxDamageAI = traits_.damage;
    m_MaxLifeTime = traits_.lifetime;
    if (!m_ExplosionParticles) m_ExplosionParticles = getComponentInChildren<ParticleSystem>(true);
    if (!m_ExplosionAudio && m_ExplosionParticles) m_ExplosionAudio = m_ExplosionParticles->getComponent<AudioSource>();
    if (!traits_.burstsAtEnd) engine().destroy(&gameObject(), m_MaxLifeTime);
}

void SkillBlastShell::update() {
    if (!traits_.burstsAtEnd || goneOff_) return;
    time += Time::deltaTime();
    if (time >= m_MaxLifeTime) goOff();  // the end of a short flight: no damage
}

void SkillBlastShell::onTriggerEnter(Collider& other) {
    if (goneOff_) return;  // one blast, even when several contacts arrive in one step
    if (other.isTrigger()) return;  // other shells and trigger volumes are flown through
    if (traits_.hitsStones) BlastRules::damageStone(other, m_MaxDamageStones);
    beforeBlast(other);
    const std::vector<BlastHit> hits =
        BlastRules::strike(other, BlastRules::around(transform(), m_ExplosionRadius, m_TankMask, m_MaxDamage, m_MaxDamageAI));
    afterBlast(other, hits);
    goOff();
}

void SkillBlastShell::goOff() {
    goneOff_ = true;
    BurstEffects::releaseParticles(m_ExplosionParticles.get(), assetsNT.get());
    if (traits_.burstSound) SoundRule::play(m_ExplosionAudio.get());
    engine().destroy(&gameObject());
}

} // namespace ta
