#include "maps/HazardTally.h"

#include <algorithm>

#include "combat/HitTarget.h"
#include "projectiles/ShieldRules.h"

namespace ta {

namespace {
struct Counts {
    int live = 0, most = 0, toPlayer = 0, toCompetitors = 0, kills = 0;
};
Counts counts;
} // namespace

void HazardTally::reset() { counts = {}; }

void HazardTally::objectMade() { counts.most = std::max(counts.most, ++counts.live); }

void HazardTally::objectGone() { counts.live = std::max(0, counts.live - 1); }

void HazardTally::recordHit(const HitTarget& target, bool player, const HitCalls& calls) {
    const int dealt = calls.dealt();
    if (dealt <= 0) return;
    (player ? counts.toPlayer : counts.toCompetitors) += dealt;
    // A tank alive before this hit and dead after it: the hazard finished it.
    if (target.dead() && target.currentHealth() + dealt > 0) ++counts.kills;
}

int HazardTally::liveObjects() { return counts.live; }
int HazardTally::maxObjects() { return counts.most; }
int HazardTally::damageToPlayer() { return counts.toPlayer; }
int HazardTally::damageToCompetitors() { return counts.toCompetitors; }
int HazardTally::kills() { return counts.kills; }

} // namespace ta
