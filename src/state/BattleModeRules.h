// What each battle mode means, in one table: the competitors' tag, whether a player's tank
// fights, whether the competitors fight each other, whether battle sounds play, and which rule
// sets the damage of competitors' shells and hazards. Every rule that differs by battle reads this row instead of testing the mode itself.
#pragma once
#include "state/BattleMode.h"

namespace ta {

enum class DamageRule {
    Construction,  // the values the objects were built with (the demo battle)
    Fixed,         // the fixed values of the tanks' records and hazard tables (deathmatch)
    LevelFormula,  // grows with the campaign level
};

struct BattleModeRules {
    BattleMode mode;
    const char* competitorTag;  // the tag the battle gives its competitors
    bool playerFights;          // a player's tank takes part (not the menu's idle prop)
    bool competitorsFight;      // competitors choose each other as targets
    bool soundsPlay;            // battle sounds play (while the sound is on); the demo is silent
    DamageRule damage;

    static const BattleModeRules& of(BattleMode mode);
    // The row of the running battle (GeneralScript::modePlayer); a number outside the table reads
    // as a battle with no competitors' tag, no player and sounds on.
    static const BattleModeRules& current();

    bool is(BattleMode m) const { return mode == m; }
};

} // namespace ta
