// tankarena: the game's executable.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

// Parses the arguments without the program name, then runs the game; an exit code of 0 or more
// from the parser ends the program first.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = ta::CommandLine::parse(args);
    if (parsed.exitCode >= 0) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.output;
        return parsed.exitCode;
    }
    return ta::GameApp::run(parsed.options, std::cout, std::cerr);
}
