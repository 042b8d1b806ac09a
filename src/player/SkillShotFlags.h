// The pending skill shots a cannon fires from. The player's cannon reads the shared state's
// flags, which the skill slots raise; a tank that is not the player's (a benchmark's, a test's)
// can be given flags of its own, so that several cannons fire skill shots side by side.
#pragma once
#include <array>
#include <cstddef>

namespace ta {

// The shot skills a cannon dispatches, in its dispatch order.
enum class SkillShot { BrokenStone, Parallel, Bullet3x9, HighRange, TwoChasing, Teleport, Bounce, FireCracker, BombSmall,
                       Push, Blood, Light };
inline constexpr int kSkillShots = 12;

struct SkillShotFlags {
    bool* isSkill = nullptr;
    bool* bomberPlane = nullptr;
    std::array<bool*, kSkillShots> shots{};

    bool& operator[](SkillShot shot) const { return *shots[static_cast<std::size_t>(shot)]; }
    // Whether any shot still waits for the dispatch; a 3x9 shot whose first stage is in flight
    // only waits for its split.
    bool anyPending(bool firstStage3x9InFlight) const;

    // The flags of the shared state: the player's.
    static SkillShotFlags shared();
};

// Storage for a cannon's own flags.
struct OwnSkillShotFlags {
    bool isSkill = false;
    bool bomberPlane = false;
    std::array<bool, kSkillShots> shots{};

    SkillShotFlags view();
};

} // namespace ta
