/*
 * Runs a hazard from its traits: start settles radius, damage and lifetime, and the physics
 * callbacks pass on only the kind of contact the traits name. A contact then wears the stone,
 * pushes bodies, damages tanks and, if the end rule is met, explodes. The exploded flag is shared
 * by these steps and shuts out later contacts.
 */
#include "maps/HazardBlast.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "combat/HitTarget.h"
#include "combat/SkillSoundLoop.h"
#include "maps/HazardTally.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "projectiles/BlastRules.h"
#include "projectiles/BurstEffects.h"
#include "state/BattleModeRules.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"
#include "state/SoundRule.h"

namespace ta {

// Below its level group a formula would give a negative damage, which would heal.
int HazardDamage::levelFormula(int level) const { return std::max(0, perLevel * level + offset); }

// The construction rule leaves both arguments as the caller passed them, so they must hold valid
// values beforehand. The other two rules give both sides the same damage: with 4 per level and
// offset -70, level 20 gives 10 and level 10 gives 0.
void HazardBlast::damagesByMode(const HazardDamage& damage, int& player, int& competitor) {
    switch (BattleModeRules::current().damage) {
    case DamageRule::Construction: return;
    case DamageRule::Fixed: player = competitor = damage.fixed; return;
    case DamageRule::LevelFormula: player = competitor = damage.levelFormula(GeneralScript::numSelectedLevel); return;
    }
}

HazardBlast::HazardBlast(const HazardBlastTraits& traits)
    : m_MaxDamage(traits.damage.player), m_MaxDamageAI(traits.damage.competitor), traits_(traits) {
    safetyLifetime = traits.safetyLifetime;
}

// An override must call this, or the mode's damage, the radius and the lifetime are not applied.
void HazardBlast::start() {
    if (traits_.startRadius > 0) m_ExplosionRadius = traits_.startRadius;
    damagesByMode(traits_.damage, m_MaxDamage, m_MaxDamageAI);
    if (traits_.ownLifetime) engine().destroy(&gameObject(), m_MaxLifeTime);
    if (traits_.sound == HazardSound::Loop) loopSound_ = getComponent<AudioSource>();
}

void HazardBlast::update() {
    // The base update enforces the safety limits, so it has to run here too.
    HazardPiece::update();
    if (traits_.sound == HazardSound::Loop) SkillSoundLoop::step(loopSound_.get(), check);
}

void HazardBlast::onTriggerEnter(Collider& other) {
    if (traits_.contact == HazardContact::Trigger) contact(other);
}

void HazardBlast::onCollisionEnter(const Collision& collision) {
    if (traits_.contact == HazardContact::Collision && collision.collider) contact(*collision.collider);
}

void HazardBlast::contact(Collider& struck) {
    if (exploded_) return;  // gone at the end of this frame: later contacts of the step do nothing
    if (traits_.hitsStones) BlastRules::damageStone(struck, m_MaxDamageStones);
    if (traits_.pushes) push();
    blastOn(struck);
    // Under NamedObject the name must match exactly, and with no name set the hazard does not go
    // off by contact. Under Never this stays false, so each further contact blasts again.
    const bool goesOff = traits_.end == HazardEnd::FirstContact ||
                         (traits_.end == HazardEnd::NamedObject && traits_.endObject &&
                          struck.gameObject().name() == traits_.endObject);
    if (goesOff) explode();
}

// Tanks without a HitTarget are left out of the tally but still count in the returned number.
int HazardBlast::blastOn(Collider& struck) {
    Blast blast;
    blast.centre = transform().position();
    blast.radius = m_ExplosionRadius;
    blast.layerMask = m_TankMask;
    blast.playerDamage = m_MaxDamage;
    blast.competitorDamage = traits_.competitorsTakePlayerDamage ? m_MaxDamage : m_MaxDamageAI;
    blast.cause = &transform();
    const std::vector<BlastHit> hits = BlastRules::strike(struck, blast);
    for (const BlastHit& hit : hits)
        if (const HitTarget* target = hit.tank ? hit.tank->getComponent<HitTarget>() : nullptr)
            HazardTally::recordHit(*target, hit.player, hit.calls, transform());
    return static_cast<int>(hits.size());
}

void HazardBlast::push() {
    const glm::vec3 centre = transform().position();
    const float radius = m_ExplosionRadius;
    const float force = m_ExplosionForce;
    GameObject* self = &gameObject();
    BlastRules::forEachBody(centre, radius, m_TankMask, [&](Collider&, Rigidbody& body) {
        // The hazard's own body lies at the centre of the push and is left out, so it does not
        // throw itself.
        if (&body.gameObject() != self) body.addExplosionForce(force, centre, radius);
    });
}

void HazardBlast::explode(bool withSound) {
    exploded_ = true;
    // The particles are released before the object is removed, so that the burst can outlast it.
    BurstEffects::releaseParticles(m_ExplosionParticles.get(), BattleSeam::currentEffectsContainer());
    if (withSound && traits_.sound == HazardSound::ExplosionRule) SoundRule::play(m_ExplosionAudio.get());
    removeSelf();
}

} // namespace ta
