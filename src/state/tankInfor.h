// Progress record of one tank type.
#pragma once

namespace ta {

struct tankInfor {
    int id = 0;
    int level = 0;
    // Starting health of a tank of this type.
    int blood = 0;
    // Damage of the bullets a tank of this type fires.
    int damage = 0;
    // True means the tank is owned.
    bool isLock = false;
    int numPiece = 0;
    int maxLevel = 0;

    bool operator==(const tankInfor&) const = default;
};

} // namespace ta
