// Progress record of one skill.
#pragma once

namespace ta {

struct skillInfor {
    int id = 0;
    int level = 0;
    // True means the skill is owned and can be taken into a battle.
    bool isLock = false;
    int numPiece = 0;
    int damage = 0;
    int coolDown = 0;
    int maxLevel = 0;

    bool operator==(const skillInfor&) const = default;
};

} // namespace ta
