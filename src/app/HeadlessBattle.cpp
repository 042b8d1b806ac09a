/*
 * Runs a battle scene frame by frame at a fixed step, with no waiting between frames. play resets
 * the shared state, loads the scene and loops until the callback stops it or the frame budget is
 * spent. Its Outcome then goes to endResultLine, which finishes the caller's JSON line and turns
 * the outcome into an exit code.
 */
#include "app/HeadlessBattle.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <ostream>

#include "app/Autopilot.h"
#include "app/SimSkills.h"
#include "platform/Engine.h"
#include "state/GeneralScript.h"

namespace ta {

std::string HeadlessBattle::seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", s);
    return buf;
}

// Expects an object already opened on `out` with at least one field, since it starts with a comma
// and writes the closing brace.
int HeadlessBattle::endResultLine(std::ostream& out, const Engine& engine, const Outcome& outcome, Outcome* measured) {
    out << ",\"frames\":" << engine.time().frameCount << ",\"sim_seconds\":" << seconds(engine.time().unscaledTime)
        << ",\"wall_seconds\":" << seconds(outcome.wallSeconds) << "}\n";
    out.flush();
    if (measured) *measured = outcome;
    return outcome.finished ? 0 : kTimeoutExitCode;
}

HeadlessBattle::Outcome HeadlessBattle::play(Engine& engine, const LaunchOptions& o, const char* scene,
                                             const std::function<void()>& prepare,
                                             const std::function<After()>& afterFrame) {
    const auto wallStart = std::chrono::steady_clock::now();
    Outcome outcome;
    // The reset comes first, or it would undo the tank, the skills and whatever `prepare` sets;
    // the scene loads last so that it starts from those values.
    GeneralScript::restoreInitialValues();
    if (o.tank >= 0) GeneralScript::chooseTanks = o.tank;
    SimSkills::choose(o);
    if (prepare) prepare();
    engine.scenes().loadNow(scene);
    outcome.loadWallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    {
        // The autopilot drives the player's tank through the same inputs a person uses.
        std::unique_ptr<Autopilot> pilot = o.autopilot ? std::make_unique<Autopilot>(engine) : nullptr;
        // Counted from this battle's first frame: one engine may play several battles in a row.
        const auto maxFrames = static_cast<unsigned long long>(o.maxSeconds / kFrameTime + 0.5);
        const auto firstFrame = engine.time().frameCount;
        // The budget is rounded to whole frames: 900 seconds give 54000. Running out leaves
        // `finished` false, which becomes exit code 3.
        while (engine.time().frameCount - firstFrame < maxFrames) {
            if (pilot) pilot->beforeFrame();
            engine.frame(kFrameTime);
            const After next = afterFrame();
            if (next == After::Continue) continue;
            outcome.finished = next == After::Finished;
            break;
        }
    }
    outcome.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return outcome;
}

} // namespace ta
