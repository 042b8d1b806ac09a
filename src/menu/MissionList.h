// The mission screen's list: the level's title and one row per mission of the level, from the
// campaign's level table as the menu applies it to the shared state, each row with its star once
// its mission has been achieved.
#pragma once
#include <string>
#include <vector>

#include "state/gameInfor.h"

namespace ta {

class StartSceneGame;

class MissionList {
public:
    explicit MissionList(StartSceneGame& menu) : menu_(menu) {}
    MissionList(const MissionList&) = delete;
    MissionList& operator=(const MissionList&) = delete;

    // Level `level` (0..69) becomes the one selected, with its title and its rows only.
    void show(int level);
    // The level's missions into the shared state, and a row for each added to the list.
    void fill(int index);
    // The mission row texts of the shared state's current level, in the order they are listed.
    static std::vector<std::string> texts();
    // For the same rows: whether the mission has been achieved on `level` before (its first-reward
    // marker in the level's record), which earns the row its star.
    static std::vector<bool> earned(const gameInfor& game, int level);

private:
    StartSceneGame& menu_;
};

} // namespace ta
