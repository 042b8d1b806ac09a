/*
 * Takes a snowball through two contact phases, switching its collider from solid to trigger when a
 * timer fills. setSolid() changes the solid_ flag and the collider together, and each contact
 * handler ignores calls that belong to the other phase. After the burst both handlers do nothing.
 */
#include "maps/SnowBallTrap7.h"

#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/GameObject.h"
#include "state/BattleSeam.h"
#include "state/SoundRule.h"

namespace ta {

namespace {
constexpr float kSafetySeconds = 10.0f;

HazardBlastTraits memberTraits() {
    HazardBlastTraits t;
    t.contact = HazardContact::Trigger;
    t.damage = {10, 10, 6, 3, -24};  // the construction pair is the template's
    t.sound = HazardSound::Loop;
    t.safetyLifetime = kSafetySeconds;
    t.competitorsTakePlayerDamage = true;
    return t;
}
} // namespace

SnowBallTrap7::SnowBallTrap7() : HazardBlast(memberTraits()) {
    m_ExplosionRadius = 5;
    m_MaxDamageStones = 50;  // not used
}

void SnowBallTrap7::start() {
    HazardBlast::start();
    assetsNT = BattleSeam::currentEffectsContainer();
    // Puts the collider in step with solid_, whatever trigger setting it came with.
    setSolid(true);
}

void SnowBallTrap7::update() {
    HazardBlast::update();
    // The switch happens once: after it the timer no longer runs.
    if (!solid_) return;
    timeTrigger += Time::deltaTime();
    if (timeTrigger < kSolidSeconds) return;
    timeTrigger = 0;
    setSolid(false);
}

void SnowBallTrap7::setSolid(bool solid) {
    solid_ = solid;
    if (auto* collider = getComponent<Collider>()) collider->setIsTrigger(!solid);
}

// Ground and walls have no tank of a matching pair: the ball rolls on.
void SnowBallTrap7::onCollisionEnter(const Collision& collision) {
    if (!solid_ || exploded() || !collision.collider) return;
    // The damage is dealt first because its result decides: zero leaves the ball whole.
    if (blastOn(*collision.collider) > 0) explode(false);
}

void SnowBallTrap7::onTriggerEnter(Collider& other) {
    if (solid_ || exploded()) return;
    // The result is ignored here, since in this phase any contact ends the ball, hurt tank or not.
    blastOn(other);
    explode(false);
    SoundRule::play(m_ExplosionAudio.get());
}

} // namespace ta
