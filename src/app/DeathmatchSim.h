// Plays a whole deathmatch headless at full speed and reports it as JSON lines.
#pragma once
#include <iosfwd>

#include "app/LaunchOptions.h"

namespace ta {

class Engine;

class DeathmatchSim {
public:
    // The engine must have the game's content registered. Returns the exit code.
    static int run(Engine& engine, const LaunchOptions& options, std::ostream& out);
};

} // namespace ta
