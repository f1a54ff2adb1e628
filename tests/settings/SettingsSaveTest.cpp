/*
 * Checks the text that SaveSettings leaves in the settings file: its keys, their order and the
 * CrLf line ends. A case fills the fixture's shared state with profiles, list and window geometry,
 * saves, and reads the file back with ReadIni. Two cases also run ReadSettings and then
 * NormalizeProfiles before saving, to show that a round trip is stable. The last ones cover saves
 * that write less, write nothing or fail.
 */
#include "platform/FileError.h"
#include "tests/settings/SettingsFixture.h"

namespace settingstest {
namespace {

class SettingsSaveTest : public SettingsFixture {
protected:
    // The three locations must be filled in, because SaveSettings writes nothing while one of them
    // is empty. The window values end up as MTOP, MLEFT, MHEIGHT and MWIDTH, where 7200.5 keeps
    // its fraction and -60 its sign.
    SettingsSaveTest() {
        UseLocations("c:\\staging\\", "c:\\stowhold\\", "c:\\fs2002\\");
        mainWindow.top = 1440;
        mainWindow.left = -60;
        mainWindow.height = 7200.5f;
        mainWindow.width = 9600;
    }
};

TEST_F(SettingsSaveTest, WritesEveryKeyInOrderWithCrLf) {
    NameProfile(0, "A Location Profile", "c:\\staging\\", "c:\\stowhold\\", "c:\\fs2002\\");
    // The blanks around the name and the directory are trimmed in the file. The key suffix is the
    // row number, so the keys go from 0 straight to 3.
    NameProfile(3, "  Laptop ", " d:\\staging\\ ", "d:\\stowhold\\", "d:\\fs2002\\");
    State().gLocationProfiles[3][settings::kProfileFirstPackage] = " Beech 18 ";
    // A name made of blanks counts as no profile, so row 5 leaves no keys although it still has a
    // directory.
    NameProfile(5, "   ", "e:\\left\\over\\");
    State().gAskForLocations = true;
    State().gCurrentProfile = 3;
    State().gLastZipDir = "d:\\downloads\\";
    State().gListTop = -60;
    State().gListLeft = 300;
    // Saving raises 500 to 4000, in the file and in the state alike, while the width of 6000 is
    // kept.
    State().gListHeight = 500;
    State().gListWidth = 6000;
    storeState.gDirMax = 800;
    // 5000 leaves no FILEMAX line, just as a DIRMAX of 500 is dropped in
    // WhatIsReadIsWrittenBackWithTheListClamps; 800 and 7000 are written.
    storeState.gMaxFiles = 5000;

    settingsSubsystem.SaveSettings();

    EXPECT_EQ(ReadIni(), "ALTLOCATION0=A Location Profile\r\n"
                         "ALTSTAGINGDIR0=c:\\staging\\\r\n"
                         "ALTSTOWHOLDDIR0=c:\\stowhold\\\r\n"
                         "ALTMSFSDIR0=c:\\fs2002\\\r\n"
                         "ALTFIRSTPACKAGE0=\r\n"
                         "ALTLOCATION3=Laptop\r\n"
                         "ALTSTAGINGDIR3=d:\\staging\\\r\n"
                         "ALTSTOWHOLDDIR3=d:\\stowhold\\\r\n"
                         "ALTMSFSDIR3=d:\\fs2002\\\r\n"
                         "ALTFIRSTPACKAGE3=Beech 18\r\n"
                         "LOCATIONASK=YES\r\n"
                         "LOCATIONLAST=3\r\n"
                         "LOCATIONLASTZIP=d:\\downloads\\\r\n"
                         "MTOP=1440\r\n"
                         "MLEFT=-60\r\n"
                         "MHEIGHT=7200.5\r\n"
                         "MWIDTH=9600\r\n"
                         "LTOP=-60\r\n"
                         "LLEFT=300\r\n"
                         "LHEIGHT=4000\r\n"
                         "LWIDTH=6000\r\n"
                         "DIRMAX=800\r\n");
    EXPECT_EQ(State().gListHeight, 4000);
}

// What the next start would drop or change is not written: saving, starting again and saving
// once more gives the same file.
TEST_F(SettingsSaveTest, SavingTwiceGivesTheSameFile) {
    NameProfile(0, "Desktop", "c:\\staging\\", "c:\\stowhold\\", "c:\\fs2002\\");
    NameProfile(2, " Laptop ", "d:\\staging", " d:\\stowhold ", "");
    NameProfile(5, "   ", "e:\\left\\over\\");
    State().gCurrentProfile = 2;

    settingsSubsystem.SaveSettings();
    const std::string first = ReadIni();
    ASSERT_TRUE(settingsSubsystem.ReadSettings());
    settingsSubsystem.NormalizeProfiles();
    settingsSubsystem.SaveSettings();

    EXPECT_EQ(ReadIni(), first);
    // Cuts the text before the first key that follows the profiles, which also shows that no
    // LOCATIONASK line was written.
    EXPECT_EQ(first.substr(0, first.find("LOCATIONLAST")),
              "ALTLOCATION0=Desktop\r\nALTSTAGINGDIR0=c:\\staging\\\r\n"
              "ALTSTOWHOLDDIR0=c:\\stowhold\\\r\nALTMSFSDIR0=c:\\fs2002\\\r\n"
              "ALTFIRSTPACKAGE0=\r\n"
              "ALTLOCATION2=Laptop\r\nALTSTAGINGDIR2=d:\\staging\\\r\n"
              "ALTSTOWHOLDDIR2=d:\\stowhold\\\r\nALTMSFSDIR2=\r\nALTFIRSTPACKAGE2=\r\n");
}

TEST_F(SettingsSaveTest, WhatIsReadIsWrittenBackWithTheListClamps) {
    WriteIni("ALTLOCATION1=Home\r\nALTSTAGINGDIR1=c:\\staging\r\nALTSTOWHOLDDIR1=c:\\stowhold\r\n"
             "ALTMSFSDIR1=c:\\fs2002\r\nALTFIRSTPACKAGE1=Cub\r\nLOCATIONLAST=1\r\n"
             "LOCATIONLASTZIP=\r\nMTOP=120\r\nMLEFT=240\r\nMHEIGHT=6000\r\nMWIDTH=8000\r\n"
             "LTOP=0\r\nLLEFT=0\r\nLHEIGHT=500\r\nLWIDTH=1999\r\nDIRMAX=500\r\nFILEMAX=7000\r\n");
    // Clears the geometry set by the constructor, so that 120, 240, 6000 and 8000 in the result
    // must come from the file.
    mainWindow = {};
    ASSERT_TRUE(settingsSubsystem.ReadSettings());
    settingsSubsystem.NormalizeProfiles();
    settingsSubsystem.SaveSettings();
    EXPECT_EQ(
        ReadIni(),
        "ALTLOCATION1=Home\r\nALTSTAGINGDIR1=c:\\staging\\\r\nALTSTOWHOLDDIR1=c:\\stowhold\\\r\n"
        "ALTMSFSDIR1=c:\\fs2002\\\r\nALTFIRSTPACKAGE1=Cub\r\nLOCATIONLAST=1\r\n"
        "LOCATIONLASTZIP=\r\nMTOP=120\r\nMLEFT=240\r\nMHEIGHT=6000\r\nMWIDTH=8000\r\n"
        "LTOP=0\r\nLLEFT=0\r\nLHEIGHT=4000\r\nLWIDTH=5000\r\nFILEMAX=7000\r\n");
}

TEST_F(SettingsSaveTest, MinimisedWindowWritesNoGeometry) {
    NameProfile(0, "Home", "c:\\staging\\", "c:\\stowhold\\", "c:\\fs2002\\");
    mainWindow.minimized = true;
    State().gListHeight = 500;
    settingsSubsystem.SaveSettings();
    EXPECT_EQ(ReadIni(), "ALTLOCATION0=Home\r\nALTSTAGINGDIR0=c:\\staging\\\r\n"
                         "ALTSTOWHOLDDIR0=c:\\stowhold\\\r\nALTMSFSDIR0=c:\\fs2002\\\r\n"
                         "ALTFIRSTPACKAGE0=\r\nLOCATIONLAST=0\r\nLOCATIONLASTZIP=\r\n");
    // The raise to 4000 goes with writing the geometry, so a minimised window leaves the state at
    // 500 too.
    EXPECT_EQ(State().gListHeight, 500);
}

TEST_F(SettingsSaveTest, NothingIsWrittenWhileALocationIsEmpty) {
    const std::string before = "ALTLOCATION0=Old\r\nLTOP=7\r\n";
    for (std::string* emptied :
         {&locations.gStagingDir, &locations.gStowholdDir, &locations.gMSFSDir}) {
        // Refills the location emptied in the previous round, so that a round tests a single empty
        // one.
        UseLocations("c:\\staging\\", "c:\\stowhold\\", "c:\\fs2002\\");
        WriteIni(before);
        emptied->clear();
        settingsSubsystem.SaveSettings();
        EXPECT_EQ(ReadIni(), before);
    }
    // gMSFSDir is still empty from the last round, so this save must not create the file either.
    drive.Fs().DeleteFile(IniPath());
    settingsSubsystem.SaveSettings();
    EXPECT_FALSE(IniExists());
}

TEST_F(SettingsSaveTest, FailedSaveIsReportedAndLeavesTheOldFileWhole) {
    const std::string before = "ALTLOCATION0=Old\r\nALTSTAGINGDIR0=c:\\old\\\r\nLTOP=7\r\n";
    WriteIni(before);
    NameProfile(0, "New", "c:\\staging\\", "c:\\stowhold\\", "c:\\fs2002\\");
    fileSystem.FailOn(testsupport::FaultyOperation::Replace, IniPath(), platform::kDiskFull);
    ExpectProblem("Stowhold Manager could not save its settings to the file c:\\config\\sx.ini: No "
                  "space left on device.");
    settingsSubsystem.SaveSettings();
    EXPECT_EQ(ReadIni(), before);
}

TEST_F(SettingsSaveTest, ReadOnlySettingsFileIsReportedAndKept) {
    const std::string before = "ALTLOCATION0=Old\r\n";
    WriteIni(before);
    drive.Fs().SetAttributes(IniPath(), platform::kAttrReadOnly);
    std::string reason;
    // Tries a replace directly to learn how the drive words its refusal, which the expected
    // message then quotes. Had the probe succeeded, reason would stay empty and the check below
    // would end the test.
    try {
        drive.Fs().ReplaceFile(IniPath(), "probe");
    } catch (const platform::FileError& error) {
        reason = error.Description();
    }
    ASSERT_FALSE(reason.empty());
    NameProfile(0, "New", "c:\\staging\\", "c:\\stowhold\\", "c:\\fs2002\\");
    ExpectProblem("Stowhold Manager could not save its settings to the file c:\\config\\sx.ini: " +
                  reason + ".");
    settingsSubsystem.SaveSettings();
    EXPECT_EQ(ReadIni(), before);
}

} // namespace
} // namespace settingstest
