/*
 * Provides the test doubles and the fixture on which the store tests build. The doubles record
 * what they are asked and answer from sets that a test fills beforehand, while the walks, removals
 * and queries are the real ones working on a temporary drive. They share one state object and the
 * same doubles, so what a search leaves behind is visible to the test and to the next call.
 */
#pragma once

#include "platform/FileError.h"
#include "store/CompressionTest.h"
#include "store/ConfigReaders.h"
#include "store/DirectoryWalks.h"
#include "store/FileRemoval.h"
#include "store/Locations.h"
#include "store/MainWindowLink.h"
#include "store/PictureTest.h"
#include "store/StoreQueries.h"
#include "store/StoreState.h"
#include "tests/support/RecordingPump.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempDrive.h"
#include "ui/ProgramEnded.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace storetest {

// Records every reader call as "panel <path>", "sound <path>", "aircraft <path>".
class RecordingReaders : public store::ConfigReaders {
public:
    std::vector<std::string> calls;
    std::set<std::string> panelBitmaps;
    // The first panel reader call fails as an unreadable file does.
    bool failFirstPanel = false;

    void ReadPanelCfg(const std::string& cfgPath) override {
        calls.push_back("panel " + cfgPath);
        // The exchange clears the flag as it reads it, so one call throws and the following ones
        // succeed. The call is recorded before that, so the failed one is in the list too.
        if (std::exchange(failFirstPanel, false)) {
            throw platform::FileError(platform::kPathFileAccessError, "unreadable", cfgPath);
        }
    }
    void ReadSoundCfg(const std::string& cfgPath) override { calls.push_back("sound " + cfgPath); }
    void ReadAircraftCfg(const std::string& cfgPath) override {
        calls.push_back("aircraft " + cfgPath);
    }
    bool IsPanelBitmap(const std::string& name) override { return panelBitmaps.count(name) > 0; }
};

// Files whose lower-cased path is in archives are valid ZIP archives.
class RecordingCompressionTest : public store::CompressionTest {
public:
    std::vector<std::string> probed;
    std::set<std::string> archives;

    int UnzipInPlaceTestOnly(const std::string& path) override {
        probed.push_back(path);
        // The lookup is exact, so an entry matches only if it is spelled like the path handed in.
        return archives.count(path) > 0 ? 0 : 9;
    }
};

// Files whose bare name is in rejected fail to load.
class RecordingPictureTest : public store::PictureTest {
public:
    std::vector<std::string> loaded;
    std::set<std::string> rejected;

    bool LoadImageBoxPicture(const std::string& path) override {
        loaded.push_back(path);
        // Takes the text after the last backslash. Without one, rfind gives npos, and adding 1
        // wraps to 0, so the whole text is used. Files of the same name in different directories
        // are rejected together.
        return rejected.count(path.substr(path.rfind('\\') + 1)) == 0;
    }
};

class FakeMainWindow : public store::MainWindowLink {
public:
    bool stagingView = false;
    std::vector<std::string> categories;
    int endProgramCalls = 0;

    bool StagingViewShown() override { return stagingView; }
    std::vector<std::string> CategoryListEntries() override { return categories; }
    // Counts first and then throws, so the caller does not continue after the program's end and a
    // test can still read the count.
    void EndProgram() override {
        ++endProgramCalls;
        throw ui::ProgramEnded{};
    }
};

// A drive C: with the package store's walks, removals and queries over it.
class StoreFixture : public ::testing::Test {
protected:
    // Each location ends in a backslash, so names can be appended directly. Only the texts are set
    // here; a test creates the directories it needs.
    StoreFixture() {
        locations.gStagingDir = "c:\\staging\\";
        locations.gStowholdDir = "c:\\stowhold\\";
        locations.gMSFSDir = "c:\\msfs\\";
        locations.gAppDir = "c:\\app\\";
    }

    // Copies the filled slots, which end at the first empty one, into a vector that compares
    // directly with an expected list.
    std::vector<std::string> Found() const {
        const auto found = state.foundFileList.gFoundFiles.Filled();
        return {found.begin(), found.end()};
    }

    // The observers of a package load's searches; without the readers when noParse.
    store::SearchObservers LoadObservers(bool noParse = false) {
        return {&compressionProbe, &pictureCheck, &compressionMarkerRead,
                noParse ? nullptr : &configFileReading};
    }
    // A fresh list, then one search as the package load makes it.
    std::vector<std::string> Search(const std::string& dir, const std::string& pattern,
                                    store::SearchMode mode, bool bmpPanelFlag = false,
                                    bool noParse = false) {
        // Without this reset the files of an earlier search would stay in front of the new ones.
        state.foundFileList.Reset(state.gMaxFiles);
        state.foundFileList.Append(
            walks.FindPackageFiles(dir, {pattern, mode, bmpPanelFlag}, LoadObservers(noParse)));
        return Found();
    }

    // Members are built in this order and destroyed in reverse. The drive, the doubles and the
    // state come first because the objects further down take them in their initializers; moving
    // one below its user would hand out an object that does not exist yet.
    testsupport::TempDrive drive;
    testsupport::ScriptedPrompter prompter;
    RecordingReaders readers;
    RecordingCompressionTest compression;
    RecordingPictureTest pictures;
    FakeMainWindow mainWindow;
    store::StoreState state;
    store::Locations locations;
    testsupport::RecordingPump pump;
    store::DirectoryWalks walks{drive.Fs(), state, readers, pump};
    store::CompressionProbe compressionProbe{compression, state};
    store::PictureCheck pictureCheck{pictures, mainWindow};
    store::CompressionMarkerRead compressionMarkerRead{drive.Fs(), state};
    store::ConfigFileReading configFileReading{readers};
    // Takes the walks declared above, so it must stay below them.
    store::FileRemoval removal{drive.Fs(), prompter, mainWindow, walks, pump};
    store::StoreQueries queries{drive.Fs(), prompter, mainWindow, locations, state};
};

} // namespace storetest
