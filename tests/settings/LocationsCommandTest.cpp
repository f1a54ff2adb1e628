/*
 * Runs mnuLocations_Click to see which changes of directory end and restart the program. A changed
 * Stowhold directory writes a marker, saves the ini file, starts the program again and ends this
 * one, while a changed simulator directory alone is applied in place. The last test covers the
 * next start, which turns the marker into gLocationChangeRestart.
 */
#include "settings/LocationsCommand.h"

#include "settings/LocationMessages.h"
#include "tests/settings/SettingsFixture.h"

namespace settingstest {
namespace {

using namespace settings;

constexpr const char* kMarkerPath = "c:\\config\\LocationChange";

class LocationsCommandTest : public SettingsFixture {
protected:
    // Row 0 and the directories in use start out equal, so a test changes only what it types. The
    // alternative directories exist already, which keeps create questions and aircraft messages
    // out of the scripts.
    LocationsCommandTest() {
        MakeValidLocations();
        drive.MakeDir("c:\\stowhold2");
        drive.MakeDir("c:\\fs2004\\aircraft");
        NameProfile(0, "Home", "c:\\stage\\", "c:\\stowhold\\", "c:\\fs2002\\");
        UseLocations("c:\\stage\\", "c:\\stowhold\\", "c:\\fs2002\\");
    }

    // The end of the program reaches the test as an exception, and the unloading before it must
    // have happened exactly once.
    void ExpectProgramEnded() {
        EXPECT_THROW(settingsSubsystem.mnuLocations_Click(), ui::ProgramEnded);
        EXPECT_EQ(endProgramUnloads, 1);
    }
};

TEST_F(LocationsCommandTest, NewCollectionWritesMarkerSavesAndRestarts) {
    ExpectLocationsEntered("c:\\stage", "c:\\stowhold2", "c:\\fs2002");
    // Runs inside StartProgram, so it proves that the marker and the ini file were on disk before
    // the new program started. Checks made after the call could not show that order.
    shell.onStart = [this] {
        EXPECT_EQ(drive.ReadFile(kMarkerPath), "LocationChange\r\n");
        EXPECT_NE(ReadIni().find("ALTSTOWHOLDDIR0=c:\\stowhold2\\\r\n"), std::string::npos);
    };

    ExpectProgramEnded();
    ASSERT_EQ(shell.starts.size(), 1u);
    EXPECT_EQ(shell.starts[0].program, kOwnExecutable);
    EXPECT_TRUE(shell.starts[0].arguments.empty());
    EXPECT_EQ(shell.starts[0].windowState, platform::WindowState::NormalFocus);
}

TEST_F(LocationsCommandTest, CollectionChangedOnlyInCaseRestartsToo) {
    // Differs from c:\stowhold only in case, and still counts as another collection.
    ExpectLocationsEntered("c:\\stage", "c:\\STOWHOLD", "c:\\fs2002");
    ExpectProgramEnded();
    EXPECT_EQ(shell.starts.size(), 1u);
}

TEST_F(LocationsCommandTest, OnlyTheSimulatorChangedTakesEffectWithoutRestart) {
    ExpectLocationsEntered("c:\\stage", "c:\\stowhold", "c:\\fs2004");

    settingsSubsystem.mnuLocations_Click();
    EXPECT_EQ(locations.gMSFSDir, "c:\\fs2004\\");
    EXPECT_EQ(State().gLocationProfiles[0][kProfileMSFSDir], "c:\\fs2004\\");
    EXPECT_TRUE(shell.starts.empty());
    EXPECT_EQ(endProgramUnloads, 0);
    // Without a restart there is no marker, and the command itself does not save the ini file.
    EXPECT_FALSE(drive.HostExists(kMarkerPath));
    EXPECT_FALSE(IniExists());
}

TEST_F(LocationsCommandTest, StagingThatHoldsFilesIsRefusedAndNoEndsTheProgram) {
    drive.WriteFile("c:\\stage\\aircraft.cfg", "[fltsim.0]\r\n");
    ExpectLocationsEntered("c:\\stage", "c:\\stowhold2", "c:\\fs2002");
    ExpectProblem(shown::kStagingNotEmptyMessage);
    ExpectQuestion(shown::kContinueLocationEntryQuestion, ui::MsgAnswer::No);

    ExpectProgramEnded();
    EXPECT_TRUE(shell.starts.empty());
    EXPECT_FALSE(drive.HostExists(kMarkerPath));
    // The refused entry c:\stowhold2 must not reach the profile.
    EXPECT_EQ(State().gLocationProfiles[0][kProfileStowholdDir], "c:\\stowhold\\");
}

TEST_F(LocationsCommandTest, RestartThatCannotStartIsReportedAndTheProgramStillEnds) {
    shell.startSucceeds = false;
    ExpectLocationsEntered("c:\\stage", "c:\\stowhold2", "c:\\fs2002");
    ExpectProblem("Stowhold Manager could not be started again (c:\\app\\stowholdmanager.exe).  "
                  "Your locations have been saved; please start Stowhold Manager yourself.");

    ExpectProgramEnded();
    // Both files are written before the start is tried, so they are still there when the user
    // starts the program by hand.
    EXPECT_TRUE(drive.HostExists(kMarkerPath));
    EXPECT_TRUE(IniExists());
}

TEST_F(LocationsCommandTest, MarkerThatCannotBeWrittenIsReportedAndTheRestartGoesOn) {
    // Only the marker's path fails, so the ini file is still saved through the same file system.
    fileSystem.FailOn(testsupport::FaultyOperation::Replace, kMarkerPath);
    ExpectLocationsEntered("c:\\stage", "c:\\stowhold2", "c:\\fs2002");
    ExpectProblem("The file c:\\config\\LocationChange could not be written: Permission denied.  "
                  "Stowhold Manager restarts without it.");

    ExpectProgramEnded();
    EXPECT_TRUE(IniExists());
    EXPECT_EQ(shell.starts.size(), 1u);
}

class LocationChangeMarkerTest : public SettingsFixture {};

TEST_F(LocationChangeMarkerTest, MarkerIsTakenAtStartUp) {
    drive.WriteFile(kMarkerPath, "LocationChange\r\n");
    settingsSubsystem.TakeLocationChangeMarker(removal);
    EXPECT_TRUE(State().gLocationChangeRestart);
    EXPECT_FALSE(drive.HostExists(kMarkerPath));

    // With the marker gone, the second call must set the flag back to false, not just leave it
    // alone.
    settingsSubsystem.TakeLocationChangeMarker(removal);
    EXPECT_FALSE(State().gLocationChangeRestart);
}

} // namespace
} // namespace settingstest
