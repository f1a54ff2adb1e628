/*
 * Drives ValidateLocations over a temporary drive and checks its result, the directories stored in
 * profile row 0 and what it created on disk. A script plays the user: the expected dialogs and
 * messages are queued before the call, and their answers decide whether validation goes round
 * again or gives up.
 */
#include "settings/LocationMessages.h"
#include "tests/settings/SettingsFixture.h"

namespace settingstest {
namespace {

using namespace settings;

class LocationValidationTest : public SettingsFixture {
protected:
    LocationValidationTest() { NameProfile(0, "Home"); }

    // Returned in the order Staging, Stowhold, MSFS, so that one comparison covers the whole row.
    std::array<std::string, 3> StoredDirs(int row) {
        const auto& profile = State().gLocationProfiles[row];
        return {profile[kProfileStagingDir], profile[kProfileStowholdDir],
                profile[kProfileMSFSDir]};
    }
};

TEST_F(LocationValidationTest, FirstRunWithNothingTypedShowsEveryMessageThenEndsOnNo) {
    ExpectLocationsEntered("", "", "");
    // All three messages come from a single pass: an empty Staging entry does not stop the later
    // checks.
    ExpectProblem(shown::kStagingEmptyMessage);
    ExpectProblem(shown::kStowholdEmptyMessage);
    ExpectProblem(shown::kMSFSEmptyMessage);
    ExpectQuestion(shown::kContinueLocationEntryQuestion, ui::MsgAnswer::No);

    EXPECT_FALSE(settingsSubsystem.ValidateLocations(true));
    // Saving after the refusal must leave no ini file, so that the next start still finds none.
    settingsSubsystem.SaveSettings();
    EXPECT_FALSE(IniExists());
}

TEST_F(LocationValidationTest, ContinueShowsTheDialogAgainUntilAllThreeAreValid) {
    drive.MakeDir("c:\\stowhold");
    drive.MakeDir("c:\\fs2002");
    ExpectLocationsEntered("c:\\staging", "c:\\stowhold", "c:\\fs2002");
    ExpectQuestion(shown::kStagingCreateQuestion, ui::MsgAnswer::Yes);
    // The directory c:\fs2002 exists but has no aircraft subdirectory yet, so this is the only
    // problem left once Staging has been created.
    ExpectProblem(shown::kMSFSNoAircraftMessage);
    ExpectQuestion(shown::kContinueLocationEntryQuestion, ui::MsgAnswer::Yes);
    script.ExpectModal<frmLocations>("frmLocations", [this](frmLocations& dialog) {
        // The second dialog opens with the path already normalised, c:\staging having gained its
        // backslash. Making the aircraft directory now lets the unchanged entries pass.
        EXPECT_EQ(dialog.txtStagingDir.Text(), "c:\\staging\\");
        drive.MakeDir("c:\\fs2002\\aircraft");
        dialog.cmdAccept.Click();
    });

    EXPECT_TRUE(settingsSubsystem.ValidateLocations(true));
    EXPECT_TRUE(drive.Fs().IsDirectory("c:\\staging\\"));
    EXPECT_EQ(StoredDirs(0),
              (std::array<std::string, 3>{"c:\\staging\\", "c:\\stowhold\\", "c:\\fs2002\\"}));
}

TEST_F(LocationValidationTest, OrdinaryStartNeedsNoDialogAndNoEmptyStaging) {
    MakeValidLocations();
    // A file in Staging brings no message here, although the Locations command refuses it when the
    // collection changes.
    drive.WriteFile("c:\\stage\\aircraft.cfg", "[fltsim.0]\r\n");
    UseLocations("c:\\stage\\", "c:\\stowhold\\", "c:\\fs2002\\");

    EXPECT_TRUE(settingsSubsystem.ValidateLocations(false));
    EXPECT_EQ(StoredDirs(0),
              (std::array<std::string, 3>{"c:\\stage\\", "c:\\stowhold\\", "c:\\fs2002\\"}));
}

TEST_F(LocationValidationTest, GivingUpKeepsTheDirectoriesTheProfileHad) {
    // The row and the directories in use differ on purpose, to show that a No copies nothing into
    // the row.
    NameProfile(0, "Home", "c:\\old1\\", "c:\\old2\\", "c:\\old3\\");
    UseLocations("c:\\stage\\", "", "c:\\fs2002\\");
    MakeValidLocations();
    ExpectProblem(shown::kStowholdEmptyMessage);
    ExpectQuestion(shown::kContinueLocationEntryQuestion, ui::MsgAnswer::No);

    EXPECT_FALSE(settingsSubsystem.ValidateLocations(false));
    EXPECT_EQ(StoredDirs(0),
              (std::array<std::string, 3>{"c:\\old1\\", "c:\\old2\\", "c:\\old3\\"}));
}

TEST_F(LocationValidationTest, AskForLocationsShowsTheDialogExceptAfterARestart) {
    struct Row {
        bool ask;
        bool restart;
        bool force;
        bool dialog;
    };
    MakeValidLocations();
    // The dialog is due when force is set, or when ask is set without restart. So ask and restart
    // together show nothing, but force overrules the restart.
    for (const Row row : {Row{false, false, false, false}, Row{true, false, false, true},
                          Row{true, true, false, false}, Row{false, true, true, true},
                          Row{true, true, true, true}}) {
        SCOPED_TRACE(::testing::Message()
                     << "ask " << row.ask << " restart " << row.restart << " force " << row.force);
        State().gAskForLocations = row.ask;
        State().gLocationChangeRestart = row.restart;
        UseLocations("c:\\stage\\", "c:\\stowhold\\", "c:\\fs2002\\");
        if (row.dialog) {
            script.ExpectModal<frmLocations>(
                "frmLocations", [](frmLocations& dialog) { dialog.cmdAccept.Click(); });
        }
        EXPECT_TRUE(settingsSubsystem.ValidateLocations(row.force));
        // Verified inside the loop, so that a dialog left over is reported under its own row.
        script.VerifyDone();
    }
}

TEST_F(LocationValidationTest, LocationKeptBehindALinkCanBeCreated) {
    const auto link = drive.AddDrive('D');
    drive.MakeDir("d:\\real\\stage");
    drive.MakeLink("c:\\mine", "d:\\real");
    drive.MakeDir("c:\\stowhold");
    drive.MakeDir("c:\\fs2002\\aircraft");
    UseLocations("c:\\mine\\staging\\", "c:\\stowhold\\", "c:\\fs2002\\");
    ExpectQuestion(shown::kStagingCreateQuestion, ui::MsgAnswer::Yes);

    EXPECT_TRUE(settingsSubsystem.ValidateLocations(false));
    // Looked up through the host path of drive D, which proves that the directory was made behind
    // the link, at d:\real\staging.
    EXPECT_TRUE(std::filesystem::is_directory(link / "real" / "staging"));
}

} // namespace
} // namespace settingstest
