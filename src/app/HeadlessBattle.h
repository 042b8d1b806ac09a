// What the headless runs of a deathmatch and of a campaign level share: the fixed frame time,
// the battle scene loaded afresh, the autopilot at the controls if asked, frames until the
// battle says it is over or the time runs out, and the way seconds are written.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>

#include "app/LaunchOptions.h"

namespace ta {

class Engine;

class HeadlessBattle {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;
    static constexpr int kTimeoutExitCode = 3;

    enum class After { Continue, Finished, Left };
    struct Outcome {
        bool finished = false;  // the battle reached its result
        double wallSeconds = 0;
        double loadWallSeconds = 0;  // of which building the scene, its arena's navigation mesh included
    };

    // The shared state is reset and the tank taken from the options before `prepare` runs;
    // then the scene loads. `afterFrame` is asked after every frame whether to go on.
    static Outcome play(Engine& engine, const LaunchOptions& options, const char* scene,
                        const std::function<void()>& prepare, const std::function<After()>& afterFrame);
    // Seconds with three decimals, as every output line writes them.
    static std::string seconds(double s);
    // Ends a result line with the frames and the simulated and wall-clock seconds, hands the
    // times to `measured` when given, and returns the exit code: 0, or the timeout code.
    static int endResultLine(std::ostream& out, const Engine& engine, const Outcome& outcome, Outcome* measured);
};

} // namespace ta
