/*
 * Runs a chain of campaign levels through CampaignSim and adds up stars and coins for a closing
 * line, or hands the whole run to EconomyRun. After each level it reads the outcome from the
 * level's manager and the static fields of GeneralScript, so this has to happen before the next
 * level is started.
 */
#include "app/CampaignRun.h"

#include <array>
#include <functional>
#include <optional>
#include <ostream>

#include "app/CampaignSim.h"
#include "app/EconomyRun.h"
#include "battle/GameManagerLevels.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {

struct Totals {
    int played = 0;
    int stars = 0;
    int coins = 0;
    int reached = 0;  // the last level played, as shown
};

std::array<int, 3> skillSlots() {
    return {GeneralScript::chooseSkill1, GeneralScript::chooseSkill2, GeneralScript::chooseSkill3};
}

} // namespace

int CampaignRun::run(Engine& engine, const LaunchOptions& o, std::ostream& out) {
    if (o.economy) return EconomyRun::run(engine, o, out);
    Totals totals;
    int code = 0;
    // Empty for the first level, so keepSkills returns an empty function and nothing is written to
    // the slots.
    std::optional<std::array<int, 3>> slots;  // the first level chooses as a single one does
    for (int level = o.level; level <= o.through; ++level) {
        LaunchOptions one = o;
        one.level = level;
        const std::function<void()> keepSkills = CampaignSim::keepSkills(slots);
        code = CampaignSim::runPrepared(engine, one, out, keepSkills);
        ++totals.played;
        totals.reached = level;
        const GameManagerLevels* gm = GameManagerLevels::Instance();
        // The level already counts as played here, but without a shown result it adds no stars or
        // coins.
        if (code != 0 || !gm || !gm->resultShown) break;
        totals.stars += GeneralScript::pointStarLevels;
        totals.coins += gm->coinsCredited;
        if (!gm->nextLevelOpened) break;
        slots = skillSlots();
    }
    out << "{\"event\":\"campaign\",\"levels_played\":" << totals.played << ",\"stars\":" << totals.stars
        << ",\"coins\":" << totals.coins << ",\"reached\":" << totals.reached << "}\n";
    out.flush();
    return code;
}

} // namespace ta
