#include "app/DeathmatchSim.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <ostream>

#include "app/Autopilot.h"
#include "app/SimSkills.h"
#include "battle/GameManager.h"
#include "content/DeathmatchScene.h"
#include "platform/Engine.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {
std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", s);
    return buf;
}
} // namespace

int DeathmatchSim::run(Engine& engine, const LaunchOptions& o, std::ostream& out) {
    const auto wallStart = std::chrono::steady_clock::now();
    GeneralScript::restoreInitialValues();
    if (o.tank >= 0) GeneralScript::chooseTanks = o.tank;
    SimSkills::choose(o);
    engine.scenes().loadNow(DeathmatchScene::kName);
    // The autopilot drives the player's tank through the same inputs a person uses.
    std::unique_ptr<Autopilot> pilot = o.autopilot ? std::make_unique<Autopilot>(engine) : nullptr;
    size_t reported = 0;
    bool finished = false;
    const auto maxFrames = static_cast<unsigned long long>(o.maxSeconds / kFrameTime + 0.5);
    while (engine.time().frameCount < maxFrames) {
        if (pilot) pilot->beforeFrame();
        engine.frame(kFrameTime);
        GameManager* gm = GameManager::Instance();
        if (!gm) break;  // the scene was left
        for (; reported < gm->roundResults.size(); ++reported) {
            const auto& r = gm->roundResults[reported];
            out << "{\"event\":\"round\",\"round\":" << reported + 1 << ",\"result\":\"" << (r.won ? "win" : "lose")
                << "\",\"seconds\":" << seconds(r.ended - r.playStarted) << "}\n";
        }
        if (gm->resultShown) {
            finished = true;
            break;
        }
    }
    GameManager* gm = GameManager::Instance();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const int won = gm ? gm->winGamePlayer : 0;
    out << "{\"event\":\"result\",\"mode\":\"deathmatch\"";
    if (!finished) out << ",\"result\":\"timeout\"";
    out << ",\"rounds_won\":" << won << ",\"kills\":" << GeneralScript::pointKills
        << ",\"assists\":" << GeneralScript::pointAssits << ",\"coins\":" << (gm ? gm->coinsPaid : 0)
        << SimSkills::resultFields()
        << ",\"frames\":" << engine.time().frameCount << ",\"sim_seconds\":" << seconds(engine.time().unscaledTime)
        << ",\"wall_seconds\":" << seconds(wall) << "}\n";
    out.flush();
    return finished ? 0 : kTimeoutExitCode;
}

} // namespace ta
