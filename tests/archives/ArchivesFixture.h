#pragma once

#include "archives/ArchiveBindings.h"
#include "store/PackageStore.h"
#include "tests/archives/ZipFixtures.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/NeutralServices.h"
#include "tests/support/RecordingPump.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempDrive.h"
#include "ui/Form.h"
#include "ui/ProgramEnded.h"
#include "ui/ProgressBar.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace archivestest {

class NoMainWindow : public store::MainWindowLink {
public:
    bool stagingView = false;
    bool StagingViewShown() override { return stagingView; }
    std::vector<std::string> CategoryListEntries() override { return {}; }
    void EndProgram() override { throw ui::ProgramEnded{}; }
};

// The labels of the package display; everything else is dropped.
class LabelDisplay : public testsupport::NoPackageDisplay {
public:
    std::map<store::PackageLabel, std::string> labels;
    void SetLabelCaption(store::PackageLabel label, const std::string& text) override {
        labels[label] = text;
    }
};

// The main window's progress bar on a form of its own.
class ProgressForm : public ui::Form {
public:
    ProgressForm() : Form("frmStowhold", ui::BorderStyle::Sizable, {9000, 6000}) {}
    ui::ProgressBar prbProgress{*this, "prbProgress", {120, 5600, 8700, 255}};
};

// Drive C: with Staging, a collection and a simulator, the archive bindings and a package
// store over a file system that can be told to fail, and the ordered script.
class ArchivesFixture : public ::testing::Test {
protected:
    ArchivesFixture() {
        store::Locations& locations = packages.GetLocations();
        locations.gStagingDir = "c:\\stage\\";
        locations.gStowholdDir = "c:\\stowhold\\";
        locations.gMSFSDir = "c:\\msfs\\";
        locations.gAppDir = "c:\\app\\";
        drive.MakeDir("c:\\stage");
        drive.MakeDir("c:\\stowhold");
        drive.MakeDir("c:\\msfs");
        drive.MakeDir("c:\\app");
    }

    // Every file below the drive's root, as host paths relative to drive C:.
    std::vector<std::string> HostFiles() const {
        std::vector<std::string> files;
        const auto root = drive.HostPath("c:\\");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_directory() || entry.is_symlink()) {
                files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    void Zip(const std::string& path, const std::vector<FixtureMember>& members) {
        WriteZip(drive.HostPath(path), members);
    }

    testsupport::TempDrive drive;
    testsupport::FaultyFileSystem fs{drive.Fs()};
    testsupport::ScriptedPrompter script;
    testsupport::RecordingPump pump;
    NoMainWindow mainWindow;
    LabelDisplay display;
    testsupport::EveryPictureAccepted pictures;
    testsupport::NoConfigReduction reduction;
    archives::ArchiveBindings bindings{fs, script, pump};
    store::PackageStore packages{
        {fs, script, mainWindow, display, bindings.Files(), pictures, reduction, pump}};
};

} // namespace archivestest
