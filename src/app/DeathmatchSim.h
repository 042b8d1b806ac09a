// Plays a whole deathmatch headless at full speed and reports it as JSON lines.
#pragma once
#include <iosfwd>

#include "app/HeadlessBattle.h"
#include "app/LaunchOptions.h"

namespace ta {

class Engine;

class DeathmatchSim {
public:
    // The engine must have the game's content registered. Returns the exit code.
    // `measured`, when given, receives the run's wall-clock times.
    static int run(Engine& engine, const LaunchOptions& options, std::ostream& out,
                   HeadlessBattle::Outcome* measured = nullptr);
};

} // namespace ta
