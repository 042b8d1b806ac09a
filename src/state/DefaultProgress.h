// The progress a new player starts with: which levels, tanks and skills are open, and their
// starting health, damage, cooldowns and upgrade limits.
#pragma once
#include "state/gameInfor.h"

namespace ta {

class DefaultProgress {
public:
    // 70 level, 10 tank and 20 skill records, ids equal to their indices. Built once.
    static const gameInfor& record();
};

} // namespace ta
