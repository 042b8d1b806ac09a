// Plays one campaign level headless at full speed and reports it as one JSON line.
#pragma once
#include <array>
#include <functional>
#include <iosfwd>
#include <optional>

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
    // What the next-level and play-again buttons do to the skills: keep the chosen three, so the
    // next level's choice is over at once. Nothing to do before the first choice.
    static std::function<void()> keepSkills(const std::optional<std::array<int, 3>>& slots);
};

} // namespace ta
