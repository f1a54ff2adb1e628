/*
 * Opens a package file through the shell and, when the shell asks for confirmation, starts it as a
 * program once the user agrees. A failure on either path ends in a message to the user.
 */
#include "mainwindow/PackageFileOpening.h"

#include "mainwindow/WineMissingReport.h"

namespace mainwindow {

std::string RunProgramFileQuestion(const std::string& path) {
    return "The file " + path +
           " is a program.  Starting it runs it on this computer.  Do you want to start it?";
}

std::string ProgramNotStartedMessage(const std::string& path) {
    return "The program " + path + " could not be started.";
}

void OpenPackageFile(platform::Shell& shell, ui::Prompter& prompter, const std::string& path) {
    const platform::ShellResult opened = shell.OpenDocument(path);
    if (opened.Started()) {
        return;
    }
    // Every other failure is reported as a missing association; only NeedsConfirmation goes on to
    // the question.
    if (opened.outcome != platform::ShellOutcome::NeedsConfirmation) {
        prompter.MsgBox(kNoAssociationMessage, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return;
    }
    if (prompter.MsgBox(RunProgramFileQuestion(path), ui::MsgButtons::YesNo,
                        ui::MsgIcon::Question) != ui::MsgAnswer::Yes) {
        return;
    }
    const platform::ShellResult started =
        shell.StartProgram(path, {}, platform::WindowState::NormalFocus);
    // ReportIfWineMissing is reached only after a failed start, and its true result suppresses the
    // general message, so the user sees one report rather than two.
    if (!started.Started() && !ReportIfWineMissing(prompter, path, started)) {
        prompter.MsgBox(ProgramNotStartedMessage(path), ui::MsgButtons::OK,
                        ui::MsgIcon::Exclamation);
    }
}

} // namespace mainwindow
