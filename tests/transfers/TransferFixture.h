#pragma once

#include "store/PackageStore.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/NeutralServices.h"
#include "tests/support/RecordingPump.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempDrive.h"
#include "transfers/PackageTransfers.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ProgramEnded.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace transferstest {

class FakeMainWindow : public store::MainWindowLink {
public:
    bool stagingView = false;
    bool StagingViewShown() override { return stagingView; }
    std::vector<std::string> CategoryListEntries() override { return {"Jets"}; }
    void EndProgram() override { throw ui::ProgramEnded{}; }
};

// Every file handed to the restore, in order; the files in failing stay compressed.
class RecordingRestore : public transfers::CompressedFileRestore {
public:
    std::vector<std::string> restored;
    std::vector<std::string> failing;
    bool Restore(const std::string& path) override {
        restored.push_back(path);
        return std::find(failing.begin(), failing.end(), path) == failing.end();
    }
};

// Every list the searches showed: caption, then lines.
class RecordingReferenceReport : public transfers::ReferenceReport {
public:
    struct Shown {
        std::string caption;
        std::vector<std::string> lines;
    };
    std::vector<Shown> shown;
    void ShowReferenceList(const std::string& caption,
                           const std::vector<std::string>& lines) override {
        shown.push_back({caption, lines});
    }
};

// The main window's progress bar on a form of its own.
class ProgressForm : public ui::Form {
public:
    ProgressForm() : Form("frmStowhold", ui::BorderStyle::Sizable, {9000, 6000}) {
        prbProgress.SetVisible(false);
    }
    ui::ProgressBar prbProgress{*this, "prbProgress", {7320, 120, 1335, 255}};
};

// Drive C: with Staging, the collection and the simulator, the package store over a file
// system that can be made to fail, and the transfers with recording fakes.
class TransferFixture : public ::testing::Test {
protected:
    TransferFixture() {
        store::Locations& locations = packages.GetLocations();
        locations.gStagingDir = "c:\\staging\\";
        locations.gStowholdDir = "c:\\stowhold\\";
        locations.gMSFSDir = "c:\\msfs\\";
        locations.gAppDir = "c:\\app\\";
        drive.MakeDir("c:\\staging");
        drive.MakeDir("c:\\stowhold\\Jets");
        drive.MakeDir("c:\\msfs\\aircraft");
        drive.MakeDir("c:\\msfs\\gauges");
    }
    ~TransferFixture() override { prompter.VerifyDone(); }

    // Loads a collection package as the Stowhold view does.
    void LoadStored(const std::string& packageDir) {
        mainWindow.stagingView = false;
        packages.LoadPackage(packageDir, true);
    }
    void LoadStaging() {
        mainWindow.stagingView = true;
        packages.LoadPackage("c:\\staging\\", true);
    }
    std::vector<std::string> Column(int kind) {
        const auto filled = packages.Package().gComponentFiles[kind].Filled();
        return {filled.begin(), filled.end()};
    }
    // Everything below dir as the host spells it, relative to it and sorted; directories
    // end in a backslash: Panel\ and Panel\panel.cfg.
    std::vector<std::string> HostTree(const std::string& dir) {
        const std::filesystem::path root = drive.HostPath(dir);
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            std::string relative = entry.path().lexically_relative(root).generic_string();
            std::replace(relative.begin(), relative.end(), '/', '\\');
            entries.push_back(entry.is_directory() ? relative + '\\' : relative);
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    testsupport::TempDrive drive;
    testsupport::FaultyFileSystem fs{drive.Fs()};
    testsupport::ScriptedPrompter prompter;
    FakeMainWindow mainWindow;
    testsupport::NoPackageDisplay display;
    testsupport::NothingCompressed compressionTest;
    testsupport::EveryPictureAccepted pictureTest;
    testsupport::NoConfigReduction reduction;
    testsupport::RecordingPump pump;
    store::PackageStore packages{
        {fs, prompter, mainWindow, display, compressionTest, pictureTest, reduction, pump}};
    ProgressForm mainForm;
    RecordingRestore restore;
    RecordingReferenceReport report;
    transfers::PackageTransfers transfers{
        {fs, prompter, packages, mainForm.prbProgress, restore, report, pump}};
};

} // namespace transferstest
