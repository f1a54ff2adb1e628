#pragma once

#include "mainwindow/MainWindowServices.h"

#include <array>
#include <string>

namespace mainwindow {

class MainWindow;

inline constexpr const char* kSimulatorNotFoundMessage =
    "Flight Simulator executable not found.  Please check MSFS location supplied to Stowhold "
    "Manager.";
// Tried in this order in the MSFS directory.
inline constexpr std::array<const char*, 6> kSimulatorExecutables = {
    "fs2002.exe", "fs2000.exe", "cfs2.exe", "cfs.exe", "fltsim98.exe", "fltsim95.exe"};

std::string SimulatorNotStartedMessage(const std::string& path);

// Starts the first simulator executable of the MSFS directory (a normal file; hidden and
// system files are not found), maximised. Says why when none is found, wine is missing or
// it cannot be started; answers whether it started.
bool StartFlightSimulator(platform::FileSystem& fileSystem, platform::Shell& shell,
                          ui::Prompter& prompter, const std::string& msfsDir);

// Tools > Run Flight Simulator: starts the simulator found in the MSFS directory, then ends
// the program.
class SimulatorLauncher {
public:
    SimulatorLauncher(MainWindow& mainWindow, MainWindowServices services);

    void WireMainWindow();

    // Ends the program once the simulator has started; stays when none is found or it
    // cannot be started.
    void RunFlightSimulator();

private:
    MainWindow& mainWindow_;
    MainWindowServices s_;
};

} // namespace mainwindow
