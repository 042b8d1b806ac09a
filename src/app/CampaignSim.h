// Plays one campaign level headless at full speed and reports it as one JSON line.
#pragma once
#include <functional>
#include <iosfwd>

#include "app/LaunchOptions.h"

namespace ta {

class Engine;

class CampaignSim {
public:
    // The engine must have the game's content registered; options.level is the shown number
    // 1 to 70. `beforeLoad` runs once the level is selected, just before its scene loads.
    // Returns the exit code.
    static int run(Engine& engine, const LaunchOptions& options, std::ostream& out,
                   const std::function<void()>& beforeLoad = {});
};

} // namespace ta
