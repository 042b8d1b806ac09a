/*
 * Carries a shell from its start to its one burst. start() fixes the damage and lets setUp()
 * adjust the member; after that, either the flight timer in update() or a contact in
 * onTriggerEnter() leads to burst(). Both routes test burst_, so whichever comes first shuts out
 * the other, and only the contact route deals damage.
 */
#include "projectiles/ExplosiveBullet.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "projectiles/BlastRules.h"
#include "projectiles/BulletDamage.h"
#include "projectiles/BurstEffects.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"
#include "state/SoundRule.h"

namespace ta {

ExplosiveBullet::ExplosiveBullet(BulletTraits traits, float creationLifeTime)
    : m_MaxLifeTime(creationLifeTime), traits_(traits) {}

void ExplosiveBullet::findEffects() {
    BurstEffects::linkEffects(gameObject(), m_ExplosionParticles, m_ExplosionAudio, burstLook);
}

void ExplosiveBullet::start() {
    assetsNT = BattleSeam::currentEffectsContainer();
    BulletDamage::loadProgress(game);
    // The shooter fields are read once here, so the cannon has to set them before start() runs.
    m_MaxDamage = BulletDamage::forShooter({isPlayer, idTank, bossBullet}, GeneralScript::mode(),
                                           GeneralScript::numSelectedLevel, traits_.baseDamage, game);
    findEffects();
    setUp();
}

void ExplosiveBullet::setUp() { m_MaxLifeTime = traits_.range; }

void ExplosiveBullet::update() {
    // Without the range test FxBullet10, whose setUp() leaves the lifetime at 2, would burst in
    // the air after 2 s.
    if (traits_.range <= 0 || burst_) return;
    time += static_cast<float>(engine().time().deltaTime);
    if (time >= m_MaxLifeTime) burst();  // the end of its range: a burst in the air, no damage
}

void ExplosiveBullet::onTriggerEnter(Collider& other) {
    if (burst_) return;  // the first contact ends the bullet, even with several in one step
    if (traits_.hitsStones) BlastRules::damageStone(other, m_MaxDamageStones);
    BlastRules::breakTerrain(other);
    Blast blast;
    blast.centre = transform().position();
    blast.radius = m_ExplosionRadius;
    blast.layerMask = traits_.defaultLayers ? Physics::kDefaultRaycastLayers : m_TankMask;
    blast.playerDamage = m_MaxDamage;
    blast.competitorDamage = m_MaxDamage;
    blast.cause = &transform();
    BlastRules::strike(other, blast);
    burst();
}

void ExplosiveBullet::burst() {
    burst_ = true;
    // The particles must leave before the shell is destroyed, since they would be removed with it
    // as its children.
    BurstEffects::releaseParticles(m_ExplosionParticles.get(), assetsNT.get());
    if (traits_.burstSound) SoundRule::play(m_ExplosionAudio.get());
    engine().destroy(&gameObject());
}

} // namespace ta
