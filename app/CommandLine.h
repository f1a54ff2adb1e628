#pragma once

#include <string>
#include <vector>

namespace app {

// The program has no command line of its own beyond asking for its usage and version.
struct CommandLineAnswer {
    enum class Action { Run, PrintAndExit, Refuse };
    Action action = Action::Run;
    // For PrintAndExit (to standard output) and Refuse (to standard error).
    std::string text;
};

// arguments without the program's own name.
CommandLineAnswer ReadCommandLine(const std::vector<std::string>& arguments);

} // namespace app
