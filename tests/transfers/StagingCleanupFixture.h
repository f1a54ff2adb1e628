/*
 * Sets up a loaded-package environment for the staging cleanup tests, with the store's four
 * directories on drive C:. The caller owns the file system and the prompter and must keep them
 * alive as long as the rig.
 */
#pragma once

#include "store/PackageStore.h"
#include "tests/store/PackageLoadFixture.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/RecordingPump.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempDrive.h"

#include <gtest/gtest.h>

namespace transferstest {

// A package store over drive C: with recording fakes around it; its file system can be made
// to fail chosen operations.
struct StagingStoreRig {
    StagingStoreRig(platform::FileSystem& fileSystem, ui::Prompter& prompter)
        : packages(
              {fileSystem, prompter, mainWindow, display, compression, pictures, reduction, pump}) {
        store::Locations& locations = packages.GetLocations();
        locations.gStagingDir = "c:\\staging\\";
        locations.gStowholdDir = "c:\\stowhold\\";
        locations.gMSFSDir = "c:\\msfs\\";
        locations.gAppDir = "c:\\app\\";
    }

    // The view flag is set first, so that the load already finds the main window showing Staging.
    void LoadStaging() {
        mainWindow.stagingView = true;
        packages.LoadPackage(packages.GetLocations().gStagingDir, true);
    }

    // Members are built in this order: pictures needs display, and packages comes last because it
    // is handed the fakes above it.
    storetest::FakeMainWindow mainWindow;
    storetest::RecordingPackageDisplay display;
    storetest::RecordingCompressionTest compression;
    storetest::DisplayingPictureTest pictures{display};
    storetest::RecordingReduction reduction;
    testsupport::RecordingPump pump;
    store::PackageStore packages;
};

} // namespace transferstest
