/*
 * Finds a simulator executable, starts it and ends the program once it runs. The menu click
 * reaches RunFlightSimulator, which passes its services and the MSFS directory to
 * StartFlightSimulator and acts only on the answer. Each failure shows its message there and
 * answers false, so the program stays open.
 */
#include "mainwindow/RunFlightSimulator.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/WineMissingReport.h"
#include "platform/FileError.h"

#include <optional>

namespace mainwindow {

namespace {

// The attributes are read in a second call, which can fail even though the file was just found;
// such a file counts as not found and the search goes on to the next name.
bool IsNormalFile(platform::FileSystem& fileSystem, const std::string& path) {
    if (!fileSystem.IsFile(path)) {
        return false;
    }
    try {
        return (fileSystem.GetAttributes(path) & (platform::kAttrHidden | platform::kAttrSystem)) ==
               0;
    } catch (const platform::FileError&) {
        return false;
    }
}

std::optional<std::string> FindSimulator(platform::FileSystem& fileSystem,
                                         const std::string& msfsDir) {
    for (const char* name : kSimulatorExecutables) {
        // The name is appended directly, so msfsDir must already end with a separator.
        if (IsNormalFile(fileSystem, msfsDir + name)) {
            return msfsDir + name;
        }
    }
    return std::nullopt;
}

} // namespace

std::string SimulatorNotStartedMessage(const std::string& path) {
    return "Flight Simulator could not be started from " + path + ".";
}

bool StartFlightSimulator(platform::FileSystem& fileSystem, platform::Shell& shell,
                          ui::Prompter& prompter, const std::string& msfsDir) {
    const std::optional<std::string> simulator = FindSimulator(fileSystem, msfsDir);
    if (!simulator) {
        prompter.MsgBox(kSimulatorNotFoundMessage, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return false;
    }
    const platform::ShellResult started =
        shell.StartProgram(*simulator, {}, platform::WindowState::MaximizedFocus);
    // Tested before the general failure, so that a missing wine gets its own report and the
    // message below does not follow it.
    if (ReportIfWineMissing(prompter, "Flight Simulator", started)) {
        return false;
    }
    if (!started.Started()) {
        prompter.MsgBox(SimulatorNotStartedMessage(*simulator), ui::MsgButtons::OK,
                        ui::MsgIcon::Exclamation);
        return false;
    }
    return true;
}

SimulatorLauncher::SimulatorLauncher(MainWindow& mainWindow, MainWindowServices services)
    : mainWindow_(mainWindow), s_(services) {}

void SimulatorLauncher::WireMainWindow() {
    mainWindow_.Form().mnuRunMSFS.OnClick = [this] { RunFlightSimulator(); };
}

// The simulator runs on alone; the program ends as its Exit does.
void SimulatorLauncher::RunFlightSimulator() {
    if (StartFlightSimulator(s_.fileSystem, s_.shell, s_.prompter,
                             s_.packages.GetLocations().gMSFSDir)) {
        mainWindow_.EndProgram();
    }
}

} // namespace mainwindow
