// The executable's work: prepares storage and logging, registers the content, runs a command.
#pragma once
#include <iosfwd>

#include "app/LaunchOptions.h"

namespace ta {

class GameApp {
public:
    // Returns the process exit code.
    static int run(const LaunchOptions& options, std::ostream& out, std::ostream& err);

private:
    static int runSim(const LaunchOptions& options, std::ostream& out, std::ostream& err);
    static int runShop(const LaunchOptions& options, std::ostream& out, std::ostream& err);
    static int runPlay(const LaunchOptions& options, std::ostream& out, std::ostream& err);
};

} // namespace ta
