// The campaign played through with its economy, headless: level after level, each lost level
// played again up to a number of tries, and between tries the start menu visited to spend what
// the battles paid (PlayerSpending). One result line per try, one spending line per visit, then a
// line for the whole run.
#pragma once
#include <iosfwd>

#include "app/LaunchOptions.h"

namespace ta {

class Engine;

class EconomyRun {
public:
    static constexpr int kDefaultTries = 6;
    static constexpr int kMostTries = 100;

    // Levels options.level to options.through (shown numbers), each up to options.tries times.
    // Returns 0, or 3 when a try ran past --max-seconds (that try counts as lost).
    static int run(Engine& engine, const LaunchOptions& options, std::ostream& out);
};

} // namespace ta
