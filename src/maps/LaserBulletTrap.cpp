/*
 * Casts the tower's beam each frame, burns the tank it meets and draws the line and the bolt to
 * where it ends. Contact time gathers in `time`, and takeTicks() turns it into whole ticks, each
 * dealt as a separate hit through ShieldRules and entered in HazardTally. A frame without a tank
 * in the beam empties `time`. Headless runs skip the ray when mayReachTank() finds no tank close
 * enough.
 */
#include "maps/LaserBulletTrap.h"

#include <cmath>

#include "combat/HitTarget.h"
#include "combat/SkillSoundLoop.h"
#include "maps/HazardTally.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/LineRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "projectiles/BeamLine.h"
#include "projectiles/LightningBolt.h"
#include "projectiles/ShieldRules.h"
#include "state/BattleSeam.h"
#include "state/Tags.h"

namespace ta {

namespace {
constexpr int kStartPoint = 0;
constexpr int kEndPoint = 1;
// Sums of frame times fall a hair short of whole ticks: 60 frames of 1/60 s are 60 ticks.
constexpr float kTickSlack = 1e-4f;
} // namespace

int LaserBulletTrap::takeTicks(float& contactSeconds) {
    // 0.05 s of contact gives 3 ticks. The slack can leave the remainder a hair below zero, which
    // the next frame's contact makes up.
    const int due = static_cast<int>(std::floor((contactSeconds + kTickSlack) / kTickSeconds));
    const int ticks = due < 0 ? 0 : due > kMaxTicksPerFrame ? kMaxTicksPerFrame : due;
    contactSeconds -= static_cast<float>(ticks) * kTickSeconds;
    // At the cap the backlog is cut to one tick at most: 0.2 s has 12 due, 4 are taken, and the
    // 0.133 s left becomes 1/60 s. Without this a long frame would go on burning at the full cap
    // in the frames after it.
    if (ticks == kMaxTicksPerFrame) contactSeconds = std::fmin(contactSeconds, kTickSeconds);
    return ticks;
}

// Replaces whatever damage was set before enabling.
void LaserBulletTrap::onEnable() { m_MaxDamage = m_MaxDamageAI = 1; }

void LaserBulletTrap::start() {
    BeamLine::link(gameObject(), gunLine, true);
    loopSound_ = getComponent<AudioSource>();
    bolt_ = getComponent<LightningBolt>();
}

void LaserBulletTrap::update() {
    SkillSoundLoop::step(loopSound_.get(), check);
    const glm::vec3 from = transform().position();
    if (gunLine) gunLine->setPosition(kStartPoint, from);
    if (maxDistance <= 0) {  // a beam of no length reaches nothing
        drawTo(from);
        return;
    }
    const glm::vec3 ahead = transform().forward();
    if (!mayReachTank(from, ahead)) {
        // Counts as a miss, so contact time is dropped here as it is below.
        time = 0;
        return;
    }
    const std::optional<RaycastHit> found = Physics::raycast(from, ahead, maxDistance);
    Collider* collider = found ? found->collider.get() : nullptr;
    if (!collider) {
        time = 0;
        drawTo(from + ahead * maxDistance);
        return;
    }
    Rigidbody* body = found->rigidbody.get();
    // The body's object comes first, so a hit on a child collider still leads to the object that
    // carries the tag and the HitTarget. Broken contact drops the unfinished tick instead of
    // saving it for the next touch.
    if (!burn(body ? body->gameObject() : collider->gameObject())) time = 0;
    vtHitPoint1 = found->point;
    drawTo(found->point);
}

bool LaserBulletTrap::mayReachTank(const glm::vec3& from, const glm::vec3& ahead) const {
    if (!engine().config().unseen) return true;
    const BattleSeam* battle = BattleSeam::current();
    if (!battle) return true;
    for (const Transform* container : {battle->playerTankContainer(), battle->competitorContainer()}) {
        if (!container) continue;
        for (int i = 0; i < container->childCount(); ++i) {
            const glm::vec3 tank = container->child(i)->position();
            // The point of the beam nearest the tank, held between its two ends; `ahead` must have
            // length 1. With a beam of 10 along z from the origin, a tank at (3, 0, 14) is
            // measured from (0, 0, 10), 5 away, and still counts as near.
            const float along = glm::clamp(glm::dot(tank - from, ahead), 0.0f, maxDistance);
            if (glm::distance(tank, from + ahead * along) <= kTankReach) return true;
        }
    }
    return false;
}

bool LaserBulletTrap::burn(GameObject& touched) {
    const bool player = touched.compareTag(Tags::kPlayer);
    const bool competitor = touched.compareTag(Tags::kCompetitorMode1) || touched.compareTag(Tags::kCompetitorMode2);
    HitTarget* target = player || competitor ? touched.getComponent<HitTarget>() : nullptr;
    if (!target) return false;
    time += Time::deltaTime();
    for (int ticks = takeTicks(time); ticks > 0; --ticks) {
        // The player takes a fixed 1 per tick, a competitor m_MaxDamage.
        const HitCalls calls = ShieldRules::hit(*target, player ? 1 : m_MaxDamage, &transform());
        HazardTally::recordHit(*target, player, calls, transform());
    }
    return true;
}

void LaserBulletTrap::drawTo(const glm::vec3& end) {
    if (gunLine) gunLine->setPosition(kEndPoint, end);
    if (bolt_) bolt_->setEndPoint(end);
}

} // namespace ta
