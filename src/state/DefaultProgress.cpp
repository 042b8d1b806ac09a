#include "state/DefaultProgress.h"

namespace ta {

namespace {

constexpr int kStartingLevel = 1;

struct TankRow {
    int blood;
    int damage;
    int maxLevel;
    bool owned;
};

// Health grows with the tank's weight class (light 0-3, medium 4-6, heavy 7-9). Damage per shell
// is set against the type's reload and shell count so that the types stay even against each
// other in a deathmatch; the heavier tanks trade speed for health. The scale is the campaign's:
// its competitors gain 5 health and 2 damage a level and its last levels send a dozen bosses
// with half as much again, so a tank must start near what it needs at level 70 (played through
// with its economy, `sim --economy`, the campaign is finished in about 71 tries; see
// docs/balance.svg). That is far past the inventory's bars (health 1000, damage 250), which show
// such a tank full. Each upgrade still adds 10 health and 5 damage.
constexpr TankRow kTanks[gameInfor::kTanks] = {
    //  blood damage maxLevel owned     fire pattern (reload)
    {3600, 480, 10, true},    // 0  single fast shell (0.5 s)
    {3780, 528, 10, false},   // 1  single blast shell (0.5 s)
    {4140, 240, 12, true},    // 2  five-way spread (1.5 s)
    {4320, 912, 12, false},   // 3  single heavy shell (1.0 s)
    {5400, 480, 15, false},   // 4  three bouncing bombs (1.5 s)
    {5760, 312, 15, false},   // 5  three shells side by side (0.75 s)
    {6120, 576, 15, false},   // 6  split shell, one then three (0.75 s)
    {7200, 432, 20, false},   // 7  single, single, five-shell volley (1.0 s)
    {7560, 864, 20, false},   // 8  homing shell (1.0 s)
    {7920, 1080, 20, false},  // 9  beam, first tank in line (1.0 s)
};

struct SkillRow {
    int damage;
    int coolDown;
    int maxLevel;
    bool owned;
};

// Cooldowns start at the skill's reload time and drop by one per upgrade; the upgrade limit keeps
// every cooldown at 3 s or more (7 s for the bullet rain). The damage is the value the inventory
// shows: that of the skill's own shell, 0 for skills that protect or move the tank. The four owned
// skills give a new player a defence, a move, a faster cannon and a way through obstacles.
constexpr SkillRow kSkills[gameInfor::kSkills] = {
    //  damage coolDown maxLevel owned
    {0, 7, 5, true},      // 0  one-hit shield
    {0, 7, 5, false},     // 1  timed shield
    {0, 7, 5, true},      // 2  speed boost
    {0, 7, 5, true},      // 3  quick reload
    {0, 7, 5, false},     // 4  enlarge
    {10, 5, 3, true},     // 5  terrain-breaker shot
    {7, 7, 5, false},     // 6  twin parallel shot
    {10, 7, 5, false},    // 7  three shells that split into nine
    {17, 7, 5, false},    // 8  long-range shells
    {10, 7, 5, false},    // 9  homing rockets
    {10, 5, 3, false},    // 10 teleport shot
    {15, 12, 6, false},   // 11 bullet rain
    {20, 10, 6, false},   // 12 bouncing bomb
    {20, 10, 6, false},   // 13 bomber plane
    {10, 7, 5, false},    // 14 fire-cracker shot
    {15, 7, 5, false},    // 15 small-bomb shot
    {15, 7, 5, false},    // 16 push shot
    {5, 7, 5, false},     // 17 blood shot
    {20, 7, 5, false},    // 18 light beam
    {0, 7, 5, false},     // 19 invisibility
};

// Only the first level is open; the others open one by one as kill missions are won.
constexpr int kOpenLevels = 1;

gameInfor build() {
    gameInfor game;
    for (int i = 0; i < gameInfor::kLevels; ++i) {
        levelInfor level;
        level.id = i;
        level.isLock = i < kOpenLevels;
        level.arrStar.assign(levelInfor::kStars, 0);
        game.levelInfor.push_back(level);
    }
    for (int i = 0; i < gameInfor::kTanks; ++i) {
        const TankRow& row = kTanks[i];
        game.tankInfor.push_back(tankInfor{i, kStartingLevel, row.blood, row.damage, row.owned, 0, row.maxLevel});
    }
    for (int i = 0; i < gameInfor::kSkills; ++i) {
        const SkillRow& row = kSkills[i];
        game.skillInfor.push_back(skillInfor{i, kStartingLevel, row.owned, 0, row.damage, row.coolDown, row.maxLevel});
    }
    return game;
}

} // namespace

const gameInfor& DefaultProgress::record() {
    static const gameInfor defaults = build();
    return defaults;
}

} // namespace ta
