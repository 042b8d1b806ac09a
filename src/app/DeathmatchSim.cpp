/*
 * Plays one deathmatch through HeadlessBattle and writes a line for each finished round as the
 * battle goes, then a result line with the totals. The function that decides whether to go on also
 * does the round reporting, using a count it shares with this call.
 */
#include "app/DeathmatchSim.h"

#include <ostream>

#include "app/HazardResultFields.h"
#include "app/HeadlessBattle.h"
#include "app/SimSkills.h"
#include "battle/GameManager.h"
#include "content/DeathmatchScene.h"
#include "platform/Engine.h"
#include "state/GeneralScript.h"

namespace ta {

int DeathmatchSim::run(Engine& engine, const LaunchOptions& o, std::ostream& out, HeadlessBattle::Outcome* measured) {
    size_t reported = 0;
    const HeadlessBattle::Outcome outcome = HeadlessBattle::play(engine, o, DeathmatchScene::kName, [&o] { HazardResultFields::prepare(o); }, [&] {
        GameManager* gm = GameManager::Instance();
        if (!gm) return HeadlessBattle::After::Left;
        // The count outlives the single call, so a round is written once even though the list is
        // looked at again and again. Reporting comes before the finish test, so the last round is
        // not lost.
        for (; reported < gm->roundResults.size(); ++reported) {
            const auto& r = gm->roundResults[reported];
            out << "{\"event\":\"round\",\"round\":" << reported + 1 << ",\"result\":\"" << (r.won ? "win" : "lose")
                << "\",\"seconds\":" << HeadlessBattle::seconds(r.ended - r.playStarted) << "}\n";
        }
        return gm->resultShown ? HeadlessBattle::After::Finished : HeadlessBattle::After::Continue;
    });
    GameManager* gm = GameManager::Instance();
    const int won = gm ? gm->winGamePlayer : 0;
    out << "{\"event\":\"result\",\"mode\":\"deathmatch\"";
    // Only a timeout gets a result field; a finished match is described by its rounds won.
    if (!outcome.finished) out << ",\"result\":\"timeout\"";
    out << ",\"rounds_won\":" << won << ",\"kills\":" << GeneralScript::pointKills
        << ",\"assists\":" << GeneralScript::pointAssits << ",\"coins\":" << (gm ? gm->coinsPaid : 0)
        << SimSkills::resultFields() << HazardResultFields::json();
    return HeadlessBattle::endResultLine(out, engine, outcome, measured);
}

} // namespace ta
