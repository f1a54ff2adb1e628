/*
 * Starts the program on a prepared drive and checks what it asks, creates, selects and saves.
 * Tests that go past the splash lay out directories, settings and marker files, script the
 * expected prompts and only then call StartProgram, because start-up consumes all of these in one
 * go. Afterwards they look at the main window, the settings state or the files on the drive. Saved
 * settings are read back only after Exit, which ends the program with an exception. The second
 * fixture covers the same path with the settings kept outside the program's directory.
 */
#include "settings/frmLocations.h"
#include "tests/app/SessionFixture.h"
#include "tests/app/ShownTexts.h"
#include "ui/ProgramEnded.h"

namespace apptest {
namespace {

using ui::MsgButtons;
using ui::MsgIcon;

class StartUpTest : public SessionFixture {};

// The Locations dialog answered with the locations MakeLocations made.
void EnterTheMadeLocations(settings::frmLocations& dialog) {
    // The paths are typed without a closing backslash, while the saved settings must carry one:
    // c:\stage is stored as "c:\stage\".
    dialog.txtStagingDir.SetText("c:\\stage");
    dialog.txtStowholdDir.SetText("c:\\stowhold");
    dialog.txtMSFSDir.SetText("c:\\fs2002");
    dialog.cmdAccept.Click();
}

TEST_F(StartUpTest, SplashIsCentredAndShowsTheVersion) {
    // Start is used directly here so that the test stays at the splash and needs no locations or
    // settings.
    session.Start();
    const app::frmSplash& splash = session.Splash();
    ASSERT_TRUE(splash.IsLoaded());
    EXPECT_EQ(splash.lblVersion.Caption(), "Version 1.0");
    // 8310 x 2535 twips without a frame: the top, 5932.5, rounds to the even neighbour.
    EXPECT_EQ(splash.Left(), 5445);
    EXPECT_EQ(splash.Top(), 5932);
}

TEST_F(StartUpTest, FirstRunGivenUpEndsTheProgramAndWritesNoSettings) {
    ExpectFirstRunGivenUp(script);
    // Giving up ends the program while it is still starting, so the exception comes out of
    // StartProgram itself and not out of a later click.
    EXPECT_THROW(StartProgram(), ui::ProgramEnded);
    EXPECT_FALSE(drive.HostExists("c:\\app\\sx.ini"));
}

TEST_F(StartUpTest, FirstRunCompletedCreatesTheDefaultCategoriesAndSavesOnExit) {
    // The stowhold directory holds no category yet, which is the condition for the default ones to
    // be created.
    MakeLocations();
    script.ExpectMessage(shown::kFirstRunMessage, MsgButtons::OK, MsgIcon::Information)
        .ExpectModal<settings::frmLocations>("frmLocations", EnterTheMadeLocations);

    StartProgram();
    EXPECT_FALSE(session.Splash().IsLoaded());
    EXPECT_EQ(Main().lblHeader.Caption(), shown::kStowholdHeader);
    // Six aircraft, four panel and four sound categories make 14.
    ASSERT_EQ(Main().cboPackageCategory.ListCount(), 14);
    for (const char* category :
         {"Aircraft - Heavy Jets", "Aircraft - Heavy Props", "Aircraft - Light Jets",
          "Aircraft - Light Props", "Aircraft - Helicopters", "Aircraft - Military",
          "Panels - Heavy Jets", "Panels - Light Jets", "Panels - Heavy Props",
          "Panels - Light Props", "Sounds - Heavy Jets", "Sounds - Light Jets",
          "Sounds - Heavy Props", "Sounds - Light Props"}) {
        // The list alone could be filled without touching the disk, so each category is also
        // looked up as a directory.
        EXPECT_TRUE(drive.Fs().IsDirectory(std::string("c:\\stowhold\\") + category)) << category;
    }
    EXPECT_EQ(Main().cboPackageCategory.Text(), "Aircraft - Heavy Jets");

    // Exit writes the settings before it ends the program, so sx.ini is read only after this
    // click.
    EXPECT_THROW(Main().mnuExit.Click(), ui::ProgramEnded);
    const std::string ini = drive.ReadFile("c:\\app\\sx.ini");
    EXPECT_NE(ini.find("ALTSTAGINGDIR0=c:\\stage\\\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("ALTSTOWHOLDDIR0=c:\\stowhold\\\r\n"), std::string::npos) << ini;
}

// A category counts even when it holds no package: the single empty folder Gliders is enough to
// keep the defaults from being created.
TEST_F(StartUpTest, ACollectionWithOneEmptyCategoryGetsNoDefaults) {
    MakeLocations();
    drive.MakeDir("c:\\stowhold\\Gliders");
    WriteSettings();

    StartProgram();
    ASSERT_EQ(Main().cboPackageCategory.ListCount(), 1);
    EXPECT_EQ(Main().cboPackageName.ListCount(), 0);
    EXPECT_FALSE(drive.Fs().IsDirectory("c:\\stowhold\\Aircraft - Heavy Jets"));
}

// Bravo is in the second category, so simply taking the first package found, Alpha in Jets, would
// fail here. The category has to follow the package.
TEST_F(StartUpTest, TheProfilesFirstPackageIsSelectedAndLoaded) {
    MakeLocations();
    drive.WriteFile("c:\\stowhold\\Jets\\Alpha\\aircraft.cfg", "[fltsim.0]\r\ntitle=Alpha\r\n");
    drive.WriteFile("c:\\stowhold\\Props\\Bravo\\aircraft.cfg", "[fltsim.0]\r\ntitle=Bravo\r\n");
    drive.MakeDir("c:\\fs2002\\aircraft\\Bravo");
    WriteSettings("ALTFIRSTPACKAGE0=Bravo\r\n");

    StartProgram();
    EXPECT_EQ(Main().cboPackageCategory.Text(), "Props");
    // The angle brackets mark an installed package; Bravo has a folder in the simulator's aircraft
    // directory.
    EXPECT_EQ(Main().cboPackageName.Text(), "< Bravo >");
    EXPECT_EQ(Main().lblAircraftName2.Caption(), "Bravo");
    EXPECT_EQ(session.Settings().State().gFirstPackage, "Bravo");
}

// Gone names no stored package, so the selection falls back to Alpha and the remembered name is
// cleared from the settings state.
TEST_F(StartUpTest, AVanishedFirstPackageIsForgotten) {
    MakeLocations();
    drive.WriteFile("c:\\stowhold\\Jets\\Alpha\\aircraft.cfg", "[fltsim.0]\r\ntitle=Alpha\r\n");
    WriteSettings("ALTFIRSTPACKAGE0=Gone\r\n");

    StartProgram();
    EXPECT_EQ(Main().cboPackageName.Text(), "Alpha");
    EXPECT_EQ(Main().lblAircraftName2.Caption(), "Alpha");
    EXPECT_EQ(session.Settings().State().gFirstPackage, "");
}

TEST_F(StartUpTest, TheLocationChangeMarkerSuppressesTheAskedForDialogOnce) {
    MakeLocations();
    drive.MakeDir("c:\\stowhold\\Jets");
    // On its own this setting makes start-up ask for the location. The script expects no dialog,
    // so the marker written next has to win over it.
    WriteSettings("LOCATIONASK=YES\r\n");
    drive.WriteFile("c:\\app\\LocationChange", "LocationChange\r\n");

    StartProgram();
    // The marker is deleted once it has been read; otherwise it would suppress the dialog at later
    // starts too.
    EXPECT_FALSE(drive.HostExists("c:\\app\\LocationChange"));
    EXPECT_TRUE(session.Settings().State().gLocationChangeRestart);
}

// An installed copy: the program's directory is read-only, the settings are the user's.
class InstalledCopyStartUpTest : public SessionFixture {
protected:
    // The path is given with a closing backslash, while the first-run message shows the same
    // directory without it.
    InstalledCopyStartUpTest() : SessionFixture("c:\\users\\pilot\\stowhold-manager\\") {}
};

TEST_F(InstalledCopyStartUpTest, TheFirstRunSaysWhereTheSettingsAreKeptAndSavesThemThere) {
    MakeLocations();
    // The text is spelled out here because its last paragraph, which names the settings directory,
    // belongs only to an installed copy.
    script
        .ExpectMessage(
            "It appears as though this is the first time you are running Stowhold Manager.  For "
            "Stowhold Manager to function properly you need to specify three directories:\r\n"
            "\r\n"
            "- Staging directory: A directory where you initially extract/import/copy/move files "
            "for a single aircraft into.\r\n"
            "- Stowhold directory: A 'collection' directory where the files from the Staging "
            "directory are stored when you choose to accept them into the Stowhold.\r\n"
            "- Microsoft Flight Simulator directory: The directory where Flight Simulator is "
            "installed.\r\n"
            "\r\n"
            "Note:  The Staging and Stowhold directories should initially be empty.  See "
            "sxdoc.htm for more info.\r\n"
            "\r\n"
            "Stowhold Manager's own directory cannot be written to (an installed copy), so its "
            "settings (sx.ini) are kept in your own directory c:\\users\\pilot\\stowhold-manager.",
            MsgButtons::OK, MsgIcon::Information)
        .ExpectModal<settings::frmLocations>("frmLocations", EnterTheMadeLocations);

    StartProgram();
    EXPECT_THROW(Main().mnuExit.Click(), ui::ProgramEnded);
    const std::string ini = drive.ReadFile("c:\\users\\pilot\\stowhold-manager\\sx.ini");
    EXPECT_NE(ini.find("ALTSTAGINGDIR0=c:\\stage\\\r\n"), std::string::npos) << ini;
    // Saving must not leave a second settings file beside the program.
    EXPECT_FALSE(drive.HostExists("c:\\app\\sx.ini"));
}

TEST_F(InstalledCopyStartUpTest, TheLocationChangeMarkerIsTakenFromTheUsersDirectory) {
    MakeLocations();
    drive.MakeDir("c:\\stowhold\\Jets");
    // The settings are written by full path into the user's directory, and the locations already
    // have their closing backslashes, as the program itself would save them.
    drive.WriteFile("c:\\users\\pilot\\stowhold-manager\\sx.ini",
                    "ALTLOCATION0=Home\r\nALTSTAGINGDIR0=c:\\stage\\\r\n"
                    "ALTSTOWHOLDDIR0=c:\\stowhold\\\r\nALTMSFSDIR0=c:\\fs2002\\\r\n"
                    "LOCATIONLAST=0\r\nLOCATIONASK=YES\r\n");
    drive.WriteFile("c:\\users\\pilot\\stowhold-manager\\LocationChange", "LocationChange\r\n");

    StartProgram();
    EXPECT_FALSE(drive.HostExists("c:\\users\\pilot\\stowhold-manager\\LocationChange"));
    // The state records that the marker was seen, which the vanished file alone would not prove.
    EXPECT_TRUE(session.Settings().State().gLocationChangeRestart);
}

} // namespace
} // namespace apptest
