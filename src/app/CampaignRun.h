// Plays campaign levels one after the other headless, on one data folder, as a player pressing
// "next level" would: each level only if the one before opened it, with the same skills. One
// result line per level, then a line for the whole run. With --economy the run is EconomyRun's.
#pragma once
#include <iosfwd>

#include "app/LaunchOptions.h"

namespace ta {

class Engine;

class CampaignRun {
public:
    // Levels options.level to options.through (shown numbers). Returns the exit code: 0, or
    // that of the first level that did not reach its result.
    static int run(Engine& engine, const LaunchOptions& options, std::ostream& out);
};

} // namespace ta
