// The whole saved progress: every campaign level, tank and skill record.
#pragma once
#include <vector>

#include "state/levelInfor.h"
#include "state/skillInfor.h"
#include "state/tankInfor.h"

namespace ta {

struct gameInfor {
    static constexpr int kLevels = 70;
    static constexpr int kTanks = 10;
    static constexpr int kSkills = 20;

    // Entry n is level, tank or skill n.
    std::vector<ta::levelInfor> levelInfor;
    std::vector<ta::tankInfor> tankInfor;
    std::vector<ta::skillInfor> skillInfor;

    bool operator==(const gameInfor&) const = default;
};

} // namespace ta
