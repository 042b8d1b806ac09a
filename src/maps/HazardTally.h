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
    static void objectMade();
    static void objectGone();
    // One hit of hazard `cause` on `target`, with what its damage entry received; in a campaign
    // level a competitor ignores what is not the player's, and so does the tally.
    static void recordHit(const HitTarget& target, bool player, const HitCalls& calls, const Transform& cause);

    static int objectsMade();
    static int liveObjects();
    static int maxObjects();
    static int damageToPlayer();
    static int damageToCompetitors();
    static int kills();
};

} // namespace ta
