/*
 * Turns the program's arguments into one of three answers: start normally, print a text and exit,
 * or refuse with a message. Nothing is printed here; the caller gets the text and does the output.
 */
#include "app/CommandLine.h"

#include "app/ProgramVersion.h"

namespace app {

namespace {

const std::string kUsage = "Usage: stowhold [--help | --version]\n";

} // namespace

CommandLineAnswer ReadCommandLine(const std::vector<std::string>& arguments) {
    using Action = CommandLineAnswer::Action;
    if (arguments.empty()) {
        return {};
    }
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        return {Action::PrintAndExit,
                kUsage + "Starts Stowhold Manager, which keeps a collection of add-on packages "
                         "for Microsoft Flight Simulator running under Wine.\n"};
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        return {Action::PrintAndExit, "Stowhold Manager " + std::to_string(kVersionMajor) + "." +
                                          std::to_string(kVersionMinor) + "\n"};
    }
    // arguments[0] exists here because the empty case has returned above.
    return {Action::Refuse, "stowhold: unknown option '" + arguments[0] + "'\n" + kUsage};
}

} // namespace app
