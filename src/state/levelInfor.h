// Progress record of one campaign level.
#pragma once
#include <vector>

namespace ta {

struct levelInfor {
    static constexpr int kStars = 3;

    int id = 0;
    // True means the level is open to play.
    bool isLock = false;
    // One entry per star: 1 earned, 0 not yet.
    std::vector<int> arrStar;
    // First-reward markers of the five missions: 1 once the mission has been achieved.
    int totalTankMode2 = 0;
    int conditionMTimes = 0;
    int conditionMSeconds = 0;
    int conditionMKIAR = 0;
    int conditionMHealth = 0;

    bool operator==(const levelInfor&) const = default;
};

} // namespace ta
