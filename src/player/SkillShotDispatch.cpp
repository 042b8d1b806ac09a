#include "player/SkillShotDispatch.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "player/SkillShots.h"
#include "player/TankShooting.h"

namespace ta {

void SkillShotDispatch::beforeCannon(TankShooting& c) {
    const bool inPlay = tankInPlay(c);
    if (!inPlay) dropPending(c);
    else if (*c.skillFlags.bomberPlane) c.SkillBombPlane();
    SkillShots::flyPlane(c);  // a plane in the air flies on whatever became of its tank
    if (!inPlay || !*c.skillFlags.isSkill) return;  // a shot's flag waits for the skill mark
    pendingShots(c);
    *c.skillFlags.isSkill = c.skillFlags.anyPending(c.shot3x9InFlight);
}

void SkillShotDispatch::afterCannon(TankShooting& c) {
    if (SkillShots::follow3x9(c) == Stage3x9::Lost) c.skillFlags[SkillShot::Bullet3x9] = false;
    SkillShots::steerRockets(c);
    SkillShots::chargeLightBeam(c);
}

// The detached turret lives on while its tank is dead or held back between rounds.
bool SkillShotDispatch::tankInPlay(const TankShooting& c) {
    const Transform* tank = c.itTank.get();
    return tank && tank->gameObject().activeInHierarchy() && !tank->gameObject().destroyPending();
}

// What was still to come of a dead tank's skill is never fired, now or in the next round.
void SkillShotDispatch::dropPending(TankShooting& c) {
    const SkillShotFlags& f = c.skillFlags;
    *f.isSkill = *f.bomberPlane = false;
    for (bool* shot : f.shots) *shot = false;
    c.checkTimesHRB = 0;
    c.timeHRB = c.timeBombChasing = 0;
    if (Transform* charge = c.fxLightBullet.get()) c.engine().destroy(&charge->gameObject());
    c.fxLightBullet = nullptr;
    c.timeLightBullet = 0;
}

void SkillShotDispatch::pendingShots(TankShooting& c) {
    const SkillShotFlags& f = c.skillFlags;
    constexpr float kFactor = SkillShots::kSkillFactor;
    // A shot that leaves in one frame: fire it and lower its flag.
    auto once = [&](SkillShot shot, auto fire) {
        if (!f[shot]) return;
        fire();
        f[shot] = false;
    };
    once(SkillShot::BrokenStone, [&] { SkillShots::brokenTerrain(c, SkillShots::kBrokenTerrainFactor); });
    once(SkillShot::Parallel, [&] { SkillShots::parallel(c, kFactor); });
    // The 3x9 flag stays up until the split; its first stage leaves once.
    if (f[SkillShot::Bullet3x9] && !c.shot3x9InFlight) c.SkillBullet3x9(kFactor);
    if (f[SkillShot::HighRange]) stepTriple(c, f[SkillShot::HighRange]);
    if (f[SkillShot::TwoChasing]) stepRockets(c, f[SkillShot::TwoChasing]);
    once(SkillShot::Teleport, [&] { SkillShots::teleport(c, kFactor); });
    once(SkillShot::Bounce, [&] { c.SkillBounceBullet(); });
    once(SkillShot::FireCracker, [&] { c.SkillFireCracker(kFactor); });
    once(SkillShot::BombSmall, [&] { c.SkillBombSmall(kFactor); });
    once(SkillShot::Push, [&] { c.SkillPushBullet(kFactor); });
    once(SkillShot::Blood, [&] { c.SkillBloodBullet(kFactor); });
    once(SkillShot::Light, [&] { c.SkillLightBullet(); });
}

// Shells at 0 s, about 0.5 s and about 1 s.
void SkillShotDispatch::stepTriple(TankShooting& c, bool& flag) {
    if (c.checkTimesHRB == 0) c.SkillHightRangeBullet(SkillShots::kSkillFactor);
    c.timeHRB += Time::deltaTime();
    if (c.timeHRB > kTripleEvery) {
        c.timeHRB = 0;
        c.SkillHightRangeBullet(SkillShots::kSkillFactor);
    }
    if (c.checkTimesHRB < kTripleShells) return;
    flag = false;
    c.checkTimesHRB = 0;
}

// Rockets at 0 s and 0.5 s.
void SkillShotDispatch::stepRockets(TankShooting& c, bool& flag) {
    if (c.timeBombChasing == 0) c.SkillTwoChasingBullet();
    c.timeBombChasing += Time::deltaTime();
    if (c.timeBombChasing < kRocketsApart) return;
    c.timeBombChasing = 0;
    c.SkillTwoChasingBullet();
    flag = false;
}

} // namespace ta
