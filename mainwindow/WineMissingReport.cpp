/*
 * Explains that a program cannot be started for want of Wine.
 */
#include "mainwindow/WineMissingReport.h"

namespace mainwindow {

std::string WineMissingMessage(const std::string& what) {
    return "Wine is not installed (no wine program on the PATH), so " + what +
           " cannot be started.  Install wine and wine32 (see the README).";
}

bool ReportIfWineMissing(ui::Prompter& prompter, const std::string& what,
                         const platform::ShellResult& result) {
    // Other outcomes show nothing and answer false, so the caller can still report them in its own
    // words.
    if (result.outcome != platform::ShellOutcome::WineMissing) {
        return false;
    }
    prompter.MsgBox(WineMissingMessage(what), ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    return true;
}

} // namespace mainwindow
