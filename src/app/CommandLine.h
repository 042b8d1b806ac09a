// Parses the command line of `tankarena`.
#pragma once
#include <string>
#include <vector>

#include "app/LaunchOptions.h"

namespace ta {

class CommandLine {
public:
    struct Result {
        LaunchOptions options;
        int exitCode = -1;   // >= 0: stop now with this code (help, or a usage error)
        std::string output;  // what to print (usage or error)
    };
    static Result parse(const std::vector<std::string>& args);
};

} // namespace ta
