/*
 * Decides what a hit becomes when the target may be shielded, and passes the result to the
 * target's TakeDamage. The player's shields are flags in GeneralScript, while a competitor's are
 * objects held by its cannon, so the two sides test them differently. Each side has a plain form
 * and a beam form, and the beam form shares the caller's checkFire across calls. The returned
 * HitCalls records what was passed on, zeros included.
 */
#include "projectiles/ShieldRules.h"

#include "ai/CompetitorHealth.h"
#include "ai/CompetitorShooting.h"
#include "platform/Engine.h"
#include "player/PlayerSkills.h"
#include "player/TankHealth.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {

constexpr int kHullChild = 0;
constexpr int kTurretChild = 1;

void destroyObject(GameObject* object) {
    // The one-hit shield may already be on its way out, so a second destroy is not requested.
    if (object && !object->destroyPending()) object->engine().destroy(object);
}

// Tries the usual hull and turret positions first, checking the child counts before indexing, and
// searches the whole tank only when that finds no cannon.
CompetitorShooting* cannonOf(const CompetitorHealth& health) {
    Transform& root = health.transform();
    if (root.childCount() > kHullChild) {
        Transform* hull = root.child(kHullChild);
        if (hull->childCount() > kTurretChild)
            if (auto* cannon = hull->child(kTurretChild)->gameObject().getComponent<CompetitorShooting>()) return cannon;
    }
    // A tank built without the usual layout still has its cannon somewhere below its root.
    return health.gameObject().getComponentInChildren<CompetitorShooting>(true);
}

} // namespace

int HitCalls::dealt() const {
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += amounts[i];
    return sum;
}

GameObject* ShieldRules::playerOneHitShield() {
    PlayerSkills* skills = PlayerSkills::Instance();
    return skills ? skills->shield.get() : nullptr;
}

// A competitor without a cannon yields two null shields and so counts as unshielded.
CompetitorShields ShieldRules::shieldsOf(const CompetitorHealth& health) {
    CompetitorShooting* cannon = cannonOf(health);
    if (!cannon) return {};
    return {cannon->shield.get(), cannon->shield2.get()};
}

// With both shields up, a hit of 20 makes two zero calls: amounts {0, 0}, count 2, dealt() 0. The
// next hit finds only shield2 and makes one.
HitCalls ShieldRules::hitPlayer(TankHealth& health, int damage) {
    HitCalls calls;
    if (!GeneralScript::shield1 && !GeneralScript::shield2) {
        health.TakeDamage(damage);
        calls.add(damage);
        return calls;
    }
    if (GeneralScript::shield1) {
        // The flag is what absorbs the player's hits, so it is lowered here as well as the object
        // being destroyed.
        GeneralScript::shield1 = false;
        health.TakeDamage(0);
        calls.add(0);
        destroyObject(playerOneHitShield());
    }
    if (GeneralScript::shield2) {
        health.TakeDamage(0);
        calls.add(0);
    }
    return calls;
}

HitCalls ShieldRules::hitCompetitor(CompetitorHealth& health, int damage, Transform* cause) {
    HitCalls calls;
    // Read both before the first call: a killing blow may take the tank and its cannon away.
    const CompetitorShields shields = shieldsOf(health);
    if (!shields.oneHit && !shields.timed) {
        health.TakeDamage(damage, cause);
        calls.add(damage);
        return calls;
    }
    if (shields.oneHit) {
        health.TakeDamage(0, cause);
        calls.add(0);
        destroyObject(shields.oneHit);
    }
    if (shields.timed) {
        health.TakeDamage(0, cause);
        calls.add(0);
    }
    return calls;
}

// At most one TakeDamage call is made for as long as checkFire stays set. If a beam of 20 lands
// unshielded and shield1 goes up before the next contact, that contact uses up the shield but
// returns an empty HitCalls.
HitCalls ShieldRules::beamHitPlayer(TankHealth& health, int damage, bool& checkFire) {
    HitCalls calls;
    auto once = [&](int amount) {
        if (checkFire) return;
        health.TakeDamage(amount);
        calls.add(amount);
        checkFire = true;
    };
    if (!GeneralScript::shield1 && !GeneralScript::shield2) {
        once(damage);
        return calls;
    }
    if (GeneralScript::shield1) {
        GeneralScript::shield1 = false;
        once(0);
        destroyObject(playerOneHitShield());
    }
    if (GeneralScript::shield2) once(0);
    return calls;
}

HitCalls ShieldRules::beamHitCompetitor(CompetitorHealth& health, int damage, Transform* cause, bool& checkFire) {
    HitCalls calls;
    auto once = [&](int amount) {
        if (checkFire) return;
        health.TakeDamage(amount, cause);
        calls.add(amount);
        checkFire = true;
    };
    const CompetitorShields shields = shieldsOf(health);
    if (!shields.oneHit && !shields.timed) {
        once(damage);
        return calls;
    }
    if (shields.oneHit) {
        once(0);
        destroyObject(shields.oneHit);
    }
    // With both shields up, the one-hit branch has already set checkFire, so this adds no second
    // zero, unlike hitCompetitor.
    if (shields.timed) once(0);
    return calls;
}

} // namespace ta
