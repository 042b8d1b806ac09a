/*
 * Fixes the shell's damage once at start and spends it on the first collider it touches. start
 * links the effects, picks the damage by the battle's rule and schedules removal under the level
 * formula alone. onTriggerEnter then strikes, plays the burst and destroys the object, and
 * exploded_ keeps later contacts from striking again.
 */
#include "projectiles/ShellExplosionCompetitor.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "projectiles/BlastRules.h"
#include "projectiles/BurstEffects.h"
#include "state/BattleModeRules.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"

namespace ta {

void ShellExplosionCompetitor::start() {
    BurstEffects::linkEffects(gameObject(), m_ExplosionParticles, m_ExplosionAudio, burstLook);
    assetsNT = BattleSeam::currentEffectsContainer();
    if (BattleModeRules::current().damage == DamageRule::LevelFormula) {
        // Level 3 gives 3 + 5 = 8. The level is read here, so a change after start does not alter
        // this shell.
        m_MaxDamage = GeneralScript::numSelectedLevel + kLevelBonus;
        engine().destroy(&gameObject(), m_MaxLifeTime);
    } else {
        // Outside a campaign level the shell lives until it meets something.
        m_MaxDamage = kOutsideCampaignDamage;
    }
}

void ShellExplosionCompetitor::onTriggerEnter(Collider& other) {
    if (exploded_) return;
    exploded_ = true;
    if (GeneralScript::isMode(BattleMode::Campaign)) Log::trace("shells", "max damage from competitor : {}", m_MaxDamage);
    BlastRules::damageStone(other, m_MaxDamageStones);
    Blast blast = BlastRules::around(transform(), m_ExplosionRadius, m_TankMask, m_MaxDamage, m_MaxDamage);
    // Cleared before strike, which works from the pairs held in the blast.
    blast.pairs.campaign = false;
    BlastRules::strike(other, blast);
    BurstEffects::releaseParticles(m_ExplosionParticles.get(), assetsNT.get());
    BurstEffects::playSound(m_ExplosionAudio.get());
    engine().destroy(&gameObject());
}

} // namespace ta
