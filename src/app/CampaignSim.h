// Plays one campaign level headless at full speed and reports it as one JSON line.
#pragma once
#include <functional>
#include <iosfwd>

#include "app/HeadlessBattle.h"
#include "app/LaunchOptions.h"

namespace ta {

class Engine;

class CampaignSim {
public:
    // The engine must have the game's content registered; options.level is the shown number
    // 1 to 70. Returns the exit code.
    // `measured`, when given, receives the run's wall-clock times.
    static int run(Engine& engine, const LaunchOptions& options, std::ostream& out,
                   HeadlessBattle::Outcome* measured = nullptr);
    // The same with `beforeLoad` run once the level is selected, just before its scene loads.
    static int runPrepared(Engine& engine, const LaunchOptions& options, std::ostream& out,
                           const std::function<void()>& beforeLoad, HeadlessBattle::Outcome* measured = nullptr);
};

} // namespace ta
