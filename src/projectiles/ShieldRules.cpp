/*
 * Turns one hit into the calls a tank's damage entry receives and returns the amounts passed. hit
 * and beamHit read the shields once, pass the full damage when neither is up, and otherwise pass
 * zeros. beamHit also obeys the caller's checkFire flag, and beamHitObject first decides by tag
 * whether the touched object can be hurt.
 */
#include "projectiles/ShieldRules.h"

#include "combat/HitTarget.h"
#include "platform/GameObject.h"
#include "projectiles/ShotBy.h"
#include "state/Tags.h"

namespace ta {

int HitCalls::dealt() const {
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += amounts[i];
    return sum;
}

HitCalls ShieldRules::hit(HitTarget& target, int damage, Transform* cause) {
    HitCalls calls;
    // Read before the first call: a killing blow may take the tank and its cannon away.
    const HitShields shields = target.shields();
    if (!shields.oneHit && !shields.timed) {
        target.takeHit(damage, cause);
        calls.add(damage);
        return calls;
    }
    // With damage 30 and both shields up, the amounts are 0 and 0 and dealt() is 0.
    if (shields.oneHit) {
        target.useUpOneHitShield();
        target.takeHit(0, cause);
        calls.add(0);
    }
    if (shields.timed) {
        target.takeHit(0, cause);
        calls.add(0);
    }
    return calls;
}

HitCalls ShieldRules::beamHit(HitTarget& target, int damage, Transform* cause, bool& checkFire) {
    HitCalls calls;
    // The flag lives with the caller and carries over between touches. With both shields up the
    // second once(0) is dropped, so the result holds a single 0.
    auto once = [&](int amount) {
        if (checkFire) return;
        target.takeHit(amount, cause);
        calls.add(amount);
        checkFire = true;
    };
    const HitShields shields = target.shields();
    if (!shields.oneHit && !shields.timed) {
        once(damage);
        return calls;
    }
    if (shields.oneHit) {
        target.useUpOneHitShield();
        once(0);
    }
    if (shields.timed) once(0);
    return calls;
}

HitCalls ShieldRules::beamHitObject(GameObject& touched, int damage, Transform* cause, bool& checkFire) {
    ShotBy::noteStrike(cause, touched);
    const bool hurtable = touched.compareTag(Tags::kPlayer) || touched.compareTag(Tags::kCompetitorMode1) ||
                          touched.compareTag(Tags::kCompetitorMode2);
    HitTarget* target = hurtable ? touched.getComponent<HitTarget>() : nullptr;
    return target ? beamHit(*target, damage, cause, checkFire) : HitCalls{};
}

} // namespace ta
