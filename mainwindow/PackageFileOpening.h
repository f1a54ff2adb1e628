#pragma once

#include "platform/Shell.h"
#include "ui/Prompter.h"

#include <string>

namespace mainwindow {

inline constexpr const char* kNoAssociationMessage =
    "I don't know what action to take with the selected file type.  Try associating it with a "
    "program in Windows Explorer.";

// Asked before a program file of a package is started.
std::string RunProgramFileQuestion(const std::string& path);
std::string ProgramNotStartedMessage(const std::string& path);

// Opens a file of a package with the program the shell associates with it. A program file
// (the shell asks for confirmation) is started only when the user answers Yes to a question
// naming it.
void OpenPackageFile(platform::Shell& shell, ui::Prompter& prompter, const std::string& path);

} // namespace mainwindow
