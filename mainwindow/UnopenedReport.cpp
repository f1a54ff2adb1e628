/*
 * Words and shows the message for a path the shell could not open, and stays silent when the shell
 * did start something.
 */
#include "mainwindow/UnopenedReport.h"

namespace mainwindow {

std::string NotOpenedMessage(const std::string& path, const platform::ShellResult& result) {
    // Only this code gets the "not found" wording; other failures share the text below.
    if (result.code == platform::kShellFileNotFound) {
        return path + " could not be opened: it was not found.";
    }
    return path + " could not be opened: no program to open it was found.";
}

void ReportIfNotOpened(ui::Prompter& prompter, const std::string& path,
                       const platform::ShellResult& result) {
    if (!result.Started()) {
        prompter.MsgBox(NotOpenedMessage(path, result), ui::MsgButtons::OK,
                        ui::MsgIcon::Exclamation);
    }
}

} // namespace mainwindow
