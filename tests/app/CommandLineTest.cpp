/*
 * Runs a table of argument lists through the command line reader and compares the action and the
 * start of the text. An option is accepted only when it stands alone: "--help" with "--version" is
 * refused, and the text names the first of the two.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Action = app::CommandLineAnswer::Action;

TEST(CommandLine, HelpAndVersionPrintAndEveryOtherOptionIsRefusedWithTheUsage) {
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        // Only this prefix is compared, so an empty one accepts whatever text comes back.
        std::string textStart;
    };
    const std::vector<Case> cases = {
        {{}, Action::Run, ""},
        {{"--help"}, Action::PrintAndExit, "Usage: stowhold [--help | --version]\n"},
        {{"-h"}, Action::PrintAndExit, "Usage: stowhold [--help | --version]\n"},
        {{"--version"}, Action::PrintAndExit, "Stowhold Manager 1.0\n"},
        {{"--verbose"},
         Action::Refuse,
         "stowhold: unknown option '--verbose'\nUsage: stowhold [--help | --version]\n"},
        {{"--help", "--version"},
         Action::Refuse,
         "stowhold: unknown option '--help'\nUsage: stowhold [--help | --version]\n"},
        {{"C:\\Downloads\\x.zip"}, Action::Refuse, "stowhold: unknown option 'C:\\Downloads"},
    };
    for (const Case& c : cases) {
        // The empty list has no first element to name the row by.
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments[0]);
        const app::CommandLineAnswer answer = app::ReadCommandLine(c.arguments);
        EXPECT_EQ(answer.action, c.action);
        EXPECT_EQ(answer.text.substr(0, c.textStart.size()), c.textStart);
    }
}

} // namespace
