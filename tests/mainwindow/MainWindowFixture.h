#pragma once

#include "mainwindow/MainWindow.h"
#include "platform/Shell.h"
#include "settings/SettingsState.h"
#include "store/MainWindowLink.h"
#include "store/PackageStore.h"
#include "tests/mainwindow/RecordingOperations.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/NeutralServices.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDrive.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace mainwindowtest {

// The dispatchers start nothing through the shell.
class RefusingShell : public platform::Shell {
public:
    platform::ShellResult OpenDocument(const std::string& path) override { return Refuse(path); }
    platform::ShellResult OpenFolder(const std::string& dir) override { return Refuse(dir); }
    platform::ShellResult OpenInTextEditor(const std::string& path) override {
        return Refuse(path);
    }
    platform::ShellResult StartProgram(const std::string& program, const std::vector<std::string>&,
                                       platform::WindowState) override {
        return Refuse(program);
    }
    platform::ShellResult OpenUrl(const std::string& url) override { return Refuse(url); }

private:
    static platform::ShellResult Refuse(const std::string& what) {
        throw std::logic_error("unexpected shell call for " + what);
    }
};

// The package store sees the main window under test, once it is built.
class WindowLink : public store::MainWindowLink {
public:
    mainwindow::MainWindow* window = nullptr;

    bool StagingViewShown() override { return window->StagingViewShown(); }
    std::vector<std::string> CategoryListEntries() override {
        return window->CategoryListEntries();
    }
    void EndProgram() override { window->EndProgram(); }
};

// The main window with a package store on a temporary C: drive, without the rest of a session:
// the other subsystems' procedures are recorded, and every file-system call can be made to
// fail. The collection is c:\stowhold\, Staging c:\stage\, the simulator c:\fs2002\.
class MainWindowFixture : public ::testing::Test {
public:
    testsupport::TempDrive drive;
    testsupport::FaultyFileSystem fs{drive.Fs()};
    testsupport::ScriptedPrompter script;
    testsupport::ScriptedUi forms{script};
    RefusingShell shell;
    WindowLink link;
    testsupport::NoPackageDisplay display;
    testsupport::NothingCompressed compressionTest;
    testsupport::EveryPictureAccepted pictureTest;
    testsupport::NoConfigReduction reduction;
    store::PackageStore packages{
        {fs, script, link, display, compressionTest, pictureTest, reduction, forms.Pump()}};
    settings::SettingsState settingsState;
    mainwindow::MainWindow window{{fs, shell, forms, script, packages, settingsState}};
    RecordingOperations operations;

    MainWindowFixture() {
        link.window = &window;
        window.SetOperations(operations);
        drive.MakeDir("c:\\stage");
        drive.MakeDir("c:\\stowhold");
        drive.MakeDir("c:\\fs2002\\aircraft");
        store::Locations& locations = packages.GetLocations();
        locations.gStagingDir = "c:\\stage\\";
        locations.gStowholdDir = "c:\\stowhold\\";
        locations.gMSFSDir = "c:\\fs2002\\";
    }

    mainwindow::frmStowhold& Form() { return window.Form(); }

    // Shows the category's package in the Stowhold view, loaded.
    void ShowStowholdPackage(const std::string& category, const std::string& package) {
        window.LoadCategoryCombo();
        Form().cboPackageCategory.SetText(category);
        window.ShowStowholdView(true, false);
        std::string entry = package;
        ASSERT_TRUE(window.SelectPackageByName(entry)) << package;
    }
};

} // namespace mainwindowtest
