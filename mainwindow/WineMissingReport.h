#pragma once

#include "platform/Shell.h"
#include "ui/Prompter.h"

#include <string>

namespace mainwindow {

// Names what could not be started ("Flight Simulator", a program's path).
std::string WineMissingMessage(const std::string& what);

// Tells the user that wine is missing when the shell answered so; answers whether it did.
bool ReportIfWineMissing(ui::Prompter& prompter, const std::string& what,
                         const platform::ShellResult& result);

} // namespace mainwindow
