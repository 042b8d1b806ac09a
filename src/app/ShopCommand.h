// `tankarena shop open CHEST`: the chest shop of a headless start scene opens one chest (bronze,
// silver, gold, or the silver chest's free opening) and prints what it did as one JSON line.
#pragma once
#include <iosfwd>

#include "app/LaunchOptions.h"

namespace ta {

class Engine;

class ShopCommand {
public:
    static constexpr int kRefused = 4;
    static constexpr int kNotStored = 1;

    // The storage is prepared; runs the start scene in `engine` and returns the exit code.
    static int run(Engine& engine, const LaunchOptions& options, std::ostream& out);
};

} // namespace ta
