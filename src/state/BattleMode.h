// The three battles the game runs, numbered as the shared state's `modePlayer` numbers them.
#pragma once

namespace ta {

enum class BattleMode : int {
    Demo = 0,        // the demo battle behind the start menu
    Deathmatch = 1,  // five rounds against three competitors
    Campaign = 2,    // a campaign level
};

} // namespace ta
