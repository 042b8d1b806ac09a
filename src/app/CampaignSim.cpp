/*
 * Plays one campaign level through HeadlessBattle, which gets one function to run before the scene
 * loads and another that tells it when to stop. The result line is then put together from the
 * level's manager, GeneralScript and the field helpers.
 */
#include "app/CampaignSim.h"

#include <ostream>

#include "app/CampaignResultFields.h"
#include "app/HazardResultFields.h"
#include "app/HeadlessBattle.h"
#include "app/SimSkills.h"
#include "battle/GameManagerLevels.h"
#include "content/CampaignScene.h"
#include "content/LevelTable.h"
#include "platform/Engine.h"
#include "state/GeneralScript.h"

namespace ta {

int CampaignSim::run(Engine& engine, const LaunchOptions& o, std::ostream& out, HeadlessBattle::Outcome* measured) {
    return runPrepared(engine, o, out, {}, measured);
}

int CampaignSim::runPrepared(Engine& engine, const LaunchOptions& o, std::ostream& out,
                             const std::function<void()>& beforeLoad, HeadlessBattle::Outcome* measured) {
    // The table counts from 0: shown level 1 is index 0 and level 70 is index 69.
    const int index = o.level - 1;
    auto selectLevel = [index, &beforeLoad, &o] {
        HazardResultFields::prepare(o);
        LevelTable::selectLevel(index);
        // Last of the three steps, so what it writes stands over anything the two calls before it
        // set.
        if (beforeLoad) beforeLoad();
    };
    const HeadlessBattle::Outcome outcome = HeadlessBattle::play(engine, o, CampaignScene::kName, selectLevel, [] {
        GameManagerLevels* gm = GameManagerLevels::Instance();
        if (!gm) return HeadlessBattle::After::Left;
        return gm->resultShown ? HeadlessBattle::After::Finished : HeadlessBattle::After::Continue;
    });
    GameManagerLevels* gm = GameManagerLevels::Instance();
    // The timeout is tested first, so the win flag counts only for a finished battle. A finished
    // battle without a manager reads as lose.
    const char* result = !outcome.finished ? "timeout" : gm && gm->youWinOrLose ? "win" : "lose";
    out << "{\"event\":\"result\",\"mode\":\"campaign\",\"level\":" << o.level << ",\"result\":\"" << result
        << "\",\"kills\":" << GeneralScript::pointKills << ",\"regulars\":" << (gm ? gm->numTanksMode2 : 0)
        << ",\"bosses\":" << (gm ? gm->numBossMode2 : 0)
        << ",\"seconds\":" << HeadlessBattle::seconds(gm ? gm->timeGame : 0)
        << ",\"kills_in_a_row\":" << GeneralScript::killInARow << SimSkills::resultFields()
        << CampaignResultFields::json(gm) << HazardResultFields::json();
    return HeadlessBattle::endResultLine(out, engine, outcome, measured);
}

// The slots are copied into the function, so it does not depend on the caller's optional staying
// unchanged. Without slots the function is empty, which runPrepared tests for before calling.
std::function<void()> CampaignSim::keepSkills(const std::optional<std::array<int, 3>>& slots) {
    if (!slots) return {};
    return [s = *slots] {
        GeneralScript::chooseSkill1 = s[0];
        GeneralScript::chooseSkill2 = s[1];
        GeneralScript::chooseSkill3 = s[2];
    };
}

} // namespace ta
