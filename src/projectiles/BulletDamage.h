// The damage a cannon bullet carries, fixed when it starts: the upgraded damage of the tank type
// from the progress records for the player (and for deathmatch competitors, who hit as hard as
// the player's copy of their tank), a level formula for every other competitor.
#pragma once

#include "state/BattleMode.h"
#include "state/gameInfor.h"

namespace ta {

struct BulletShooter {
    bool isPlayer = false;
    int idTank = -1;
    bool bossBullet = false;
};

class BulletDamage {
public:
    static constexpr int kDamagePerLevel = 2;

    // 2 x level + base; a boss adds half of that, rounded down.
    static int levelDamage(int level, int base, bool boss);
    // The damage for `shooter` in battle mode `mode` on campaign level `level`. `game` is the
    // progress read at start; when it lacks the tank's record the default progress stands in.
    static int forShooter(const BulletShooter& shooter, BattleMode mode, int level, int base, const gameInfor& game);
    // Reads the progress file into `game` when there is one.
    static void loadProgress(gameInfor& game);
};

} // namespace ta
