/*
 * Builds a run of JSON members that begins with a comma, to be appended to an object that already
 * has a member and is still open.
 */
#include "app/CampaignResultFields.h"

#include "battle/GameManagerLevels.h"
#include "state/GeneralScript.h"

namespace ta {

std::string CampaignResultFields::json(const GameManagerLevels* gm) {
    // One flag gates all the fields: the stars are a global, not the controller's, and would
    // otherwise be printed before there is a result.
    const bool shown = gm && gm->resultShown;
    std::string s = ",\"stars\":" + std::to_string(shown ? GeneralScript::pointStarLevels : 0) + ",\"missions\":[";
    if (shown) {
        bool first = true;
        for (const MissionResult::Row& row : gm->missionResult.rows) {
            s += first ? "" : ",";
            first = false;
            s += std::string("{\"name\":\"") + MissionResult::name(row.kind) + "\",\"achieved\":" +
                 (row.achieved ? "true" : "false") + ",\"coins\":" + std::to_string(row.coins) + "}";
        }
    }
    s += "],\"coins\":" + std::to_string(shown ? gm->coinsCredited : 0);
    s += std::string(",\"next_unlocked\":") + (shown && gm->nextLevelOpened ? "true" : "false");
    return s;
}

} // namespace ta
