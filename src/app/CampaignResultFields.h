// The result fields of a campaign level's line: its stars, each mission row with the coins it
// shows, the coins credited and whether the next level was opened.
#pragma once
#include <string>

namespace ta {

class GameManagerLevels;

class CampaignResultFields {
public:
    // `,"stars":N,"missions":[...],"coins":C,"next_unlocked":B`; zeros and an empty list
    // without a controller or before its result.
    static std::string json(const GameManagerLevels* gm);
};

} // namespace ta
