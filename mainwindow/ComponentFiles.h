#pragma once

#include "mainwindow/MainWindowServices.h"

#include <string>

namespace mainwindow {

class MainWindow;

inline constexpr const char* kInstalledNoDeletionMessage =
    "This package is currently installed in Flight Simulator.  File deletion while the package "
    "is installed in MSFS is not allowed.";
inline constexpr const char* kSelectFileToDeleteMessage = "Select a file to delete first.";
inline constexpr const char* kExploreInstalledWarning =
    "WARNING:  This package is currently installed in MSFS.  Any manual changes to this package "
    "may prevent unused gauges from being removed when you choose to remove the package from "
    "MSFS.";

// "Are you sure you want to delete the <n> files selected?"
std::string DeleteSelectedFilesQuestion(int count);

// The component lists' files opened and deleted, the package directory shown in Explorer and
// the help document opened.
class ComponentFiles {
public:
    ComponentFiles(MainWindow& mainWindow, MainWindowServices services);

    // Connects the component lists, the Explore button and Help > Contents.
    void WireMainWindow();

    // Opens the current file of list kind (1 to 9) with Notepad or its associated program.
    void OpenComponentFile(int kind);
    void lstComponents_KeyDown(int kind, int keyCode);
    void cmdExplore_Click();
    void mnuReadMe_Click();

private:
    void DeleteSelectedFiles(int kind);
    bool SelectedPackageInstalled();
    bool StowholdHeaderShown() const;

    MainWindow& mainWindow_;
    MainWindowServices s_;
};

} // namespace mainwindow
