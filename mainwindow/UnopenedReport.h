#pragma once

#include "platform/Shell.h"
#include "ui/Prompter.h"

#include <string>

namespace mainwindow {

std::string NotOpenedMessage(const std::string& path, const platform::ShellResult& result);

// Tells the user, naming the path, when the shell opened nothing for it.
void ReportIfNotOpened(ui::Prompter& prompter, const std::string& path,
                       const platform::ShellResult& result);

} // namespace mainwindow
