/*
 * Adds up what the hazards do in one set of counters shared by the whole program. objectMade() and
 * objectGone() settle the object-seconds through liveUntil() before they change the live count,
 * while recordHit() books the damage by side and the kills. reset() puts everything back to zero,
 * the live count and the time of the last change included.
 */
#include "maps/HazardTally.h"

#include <algorithm>

#include "combat/HitTarget.h"
#include "platform/Transform.h"
#include "platform/GameObject.h"
#include "projectiles/ShieldRules.h"
#include "state/BattleModeRules.h"
#include "state/Tags.h"

namespace ta {

namespace {
struct Counts {
    int made = 0, live = 0, most = 0, toPlayer = 0, toCompetitors = 0, kills = 0;
    double liveSeconds = 0, lastChange = 0;
};
Counts counts;

// Must run before the live count changes, since it charges the span just ended at the old count: 2
// objects alive from 10 s to 13 s add 6.
void liveUntil(double now) {
    if (now > counts.lastChange) counts.liveSeconds += counts.live * (now - counts.lastChange);
    counts.lastChange = now;
}
} // namespace

void HazardTally::reset() { counts = {}; }

void HazardTally::objectMade(double now) {
    liveUntil(now);
    ++counts.made;
    counts.most = std::max(counts.most, ++counts.live);
}

void HazardTally::objectGone(double now) {
    liveUntil(now);
    // An object made before reset() may go after it; the floor keeps the count from turning
    // negative.
    counts.live = std::max(0, counts.live - 1);
}

// Call it once the damage is applied: it reads the health left and adds `dealt` to get the health
// before.
void HazardTally::recordHit(const HitTarget& target, bool player, const HitCalls& calls, const Transform& cause) {
    const int dealt = calls.dealt();
    if (dealt <= 0) return;
    if (!player && BattleModeRules::current().is(BattleMode::Campaign) &&
        !cause.gameObject().compareTag(Tags::kShellPlayer))
        return;
    (player ? counts.toPlayer : counts.toCompetitors) += dealt;
    // A tank alive before this hit and dead after it: the hazard finished it.
    if (target.dead() && target.currentHealth() + dealt > 0) ++counts.kills;
}

int HazardTally::objectsMade() { return counts.made; }
int HazardTally::liveObjects() { return counts.live; }
int HazardTally::maxObjects() { return counts.most; }
// Adds the span still running without storing it, so asking changes nothing.
double HazardTally::liveObjectSeconds(double now) { return counts.liveSeconds + counts.live * std::max(0.0, now - counts.lastChange); }
int HazardTally::damageToPlayer() { return counts.toPlayer; }
int HazardTally::damageToCompetitors() { return counts.toCompetitors; }
int HazardTally::kills() { return counts.kills; }

} // namespace ta
