#pragma once

#include "mainwindow/ComponentFiles.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/PackageNotes.h"
#include "mainwindow/RunFlightSimulator.h"

namespace mainwindow {

class MainWindow;

// The main window's commands on single files: component files, package notes, the help
// document and the simulator.
class FileCommands {
public:
    FileCommands(MainWindow& mainWindow, MainWindowServices services)
        : componentFiles_(mainWindow, services), notes_(mainWindow, services),
          simulator_(mainWindow, services) {}

    void WireMainWindow() {
        componentFiles_.WireMainWindow();
        notes_.WireMainWindow();
        simulator_.WireMainWindow();
    }

private:
    ComponentFiles componentFiles_;
    PackageNotes notes_;
    SimulatorLauncher simulator_;
};

} // namespace mainwindow
