#include "app/DeathmatchSim.h"

#include <ostream>

#include "app/HeadlessBattle.h"
#include "app/SimSkills.h"
#include "battle/GameManager.h"
#include "content/ArenaCatalog.h"
#include "content/DeathmatchScene.h"
#include "platform/Engine.h"
#include "state/GeneralScript.h"

namespace ta {

int DeathmatchSim::run(Engine& engine, const LaunchOptions& o, std::ostream& out, HeadlessBattle::Outcome* measured) {
    size_t reported = 0;
    bool arenaSet = false;
    const HeadlessBattle::Outcome outcome = HeadlessBattle::play(engine, o, DeathmatchScene::kName, {}, [&] {
        GameManager* gm = GameManager::Instance();
        if (!gm) return HeadlessBattle::After::Left;
        // After the first frame, as round 1 is already placed on the first arena.
        if (o.arena >= 0 && !arenaSet) gm->prefabMaps = {ArenaCatalog::arena(o.arena)};
        arenaSet = true;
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
    if (!outcome.finished) out << ",\"result\":\"timeout\"";
    out << ",\"rounds_won\":" << won << ",\"kills\":" << GeneralScript::pointKills
        << ",\"assists\":" << GeneralScript::pointAssits << ",\"coins\":" << (gm ? gm->coinsPaid : 0)
        << SimSkills::resultFields();
    return HeadlessBattle::endResultLine(out, engine, outcome, measured);
}

} // namespace ta
