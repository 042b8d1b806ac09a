// `tankarena inventory list|upgrade|open` and `tankarena shop cards|coins N`: the start menu's
// inventory and pack shops of a headless start scene, driven as a player would, each printing one
// JSON line; a refusal says why and exits with 4.
#pragma once
#include <iosfwd>

#include "app/LaunchOptions.h"

namespace ta {

class Engine;

class InventoryCommand {
public:
    static constexpr int kRefused = 4;
    static constexpr int kNotStored = 1;

    // The storage is prepared; each runs the start scene in `engine` and returns the exit code.
    static int run(Engine& engine, const LaunchOptions& options, std::ostream& out);
    static int buyPack(Engine& engine, const LaunchOptions& options, std::ostream& out);
};

} // namespace ta
