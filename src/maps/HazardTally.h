// What the arena hazards did in the running battle: their live objects (and the most alive at
// once), the damage they dealt to each side and the tanks they finished. The headless runs
// report it; nothing in the game's rules reads it.
#pragma once

namespace ta {

class HitTarget;
class Transform;
struct HitCalls;

class HazardTally {
public:
    HazardTally() = delete;

    static void reset();
    // `now`: the battle clock in seconds, for the time the objects lived.
    static void objectMade(double now);
    static void objectGone(double now);
    // One hit of hazard `cause` on `target`, with what its damage entry received; in a campaign
    // level a competitor ignores what is not the player's, and so does the tally.
    static void recordHit(const HitTarget& target, bool player, const HitCalls& calls, const Transform& cause);

    static int objectsMade();
    static int liveObjects();
    static int maxObjects();
    // Live objects summed over the time they lived, up to `now`: over a run's length, how many
    // lived on average.
    static double liveObjectSeconds(double now);
    static int damageToPlayer();
    static int damageToCompetitors();
    static int kills();
};

} // namespace ta
