/*
 * Writes ini text to the drive, lets ReadSettings read it and checks the state that results. The
 * cases are tables of a name, a file text and a check. One suite stops after reading, to test
 * single lines; the other also runs NormalizeProfiles, which settles the profile in use. The tests
 * at the end cover a missing file and an unreadable one, which differ in what ReadSettings
 * returns.
 */
#include "settings/SettingsKeys.h"
#include "tests/settings/SettingsFixture.h"

#include <functional>
#include <ostream>

namespace settingstest {
namespace {

using settings::kProfileName;
using settings::kProfileStagingDir;

// What reading (and normalising) left behind.
struct Observed {
    // These refer to the live fixture members and are not copies, so an Observed may only be used
    // while its test is running.
    const settings::SettingsState& state;
    const store::StoreState& storeState;
    const FakeMainWindowGeometry& mainWindow;
    const store::Locations& locations;

    const std::string& Name(int row) const { return state.Cell(row, kProfileName); }
    // Looks at every row, so a name that landed in an unexpected row is noticed as well.
    bool NoRowNamed() const {
        for (const auto& row : state.gLocationProfiles) {
            if (!row[kProfileName].empty()) {
                return false;
            }
        }
        return true;
    }
};

struct ReadCase {
    const char* name;
    std::string ini;
    // Run inside the test body, so failed expectations count against the case being run.
    std::function<void(const Observed&)> expect;
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter. Without
// it, a failure would show the raw bytes of the struct.
void PrintTo(const ReadCase& readCase, std::ostream* os) {
    *os << readCase.name;
}

class SettingsReadTest : public SettingsFixture, public ::testing::WithParamInterface<ReadCase> {
protected:
    // The file is written first, so ReadSettings must return true for every case, even when the
    // text is empty. Normalising comes after reading because it works on the rows and the row
    // number that were read.
    Observed Read(bool normalize) {
        WriteIni(GetParam().ini);
        EXPECT_TRUE(settingsSubsystem.ReadSettings());
        if (normalize) {
            settingsSubsystem.NormalizeProfiles();
        }
        return {State(), storeState, mainWindow, locations};
    }
};

// The two classes add nothing themselves. They exist because TEST_P and its tables are tied to a
// fixture class, and a shared class would run each case through both tests.
class SettingsLinesTest : public SettingsReadTest {};
class ProfileNormalizationTest : public SettingsReadTest {};

TEST_P(SettingsLinesTest, ReadsAsTheLinesSay) {
    GetParam().expect(Read(false));
}

TEST_P(ProfileNormalizationTest, MakesTheProfileInUseConsistent) {
    GetParam().expect(Read(true));
}

// GoogleTest accepts only letters, digits and underscores here and needs each name to be unique
// within its table, so case names have no blanks.
std::string CaseName(const ::testing::TestParamInfo<ReadCase>& info) {
    return info.param.name;
}

// The window geometry is held as float, so the limits are converted once to compare like with
// like.
const float kScreenHeightF = static_cast<float>(kScreenHeight);
const float kScreenWidthF = static_cast<float>(kScreenWidth);

INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsLinesTest,
    ::testing::Values(
        ReadCase{"LaterLineOverwritesEarlier", "ALTLOCATION5=Club\r\nALTLOCATION5=Home\r\n",
                 [](const Observed& o) { EXPECT_EQ(o.Name(5), "Home"); }},
        ReadCase{"TwoDigitRowMatchesNothing", "ALTLOCATION12=x\r\n",
                 [](const Observed& o) { EXPECT_TRUE(o.NoRowNamed()); }},
        ReadCase{"KeysInOtherCaseOrWithBlanksAreIgnored",
                 "altlocation0=x\r\nMTop=100\r\n MTOP=100\r\nLOCATIONLAST =3\r\n",
                 [](const Observed& o) {
                     // Each of the four lines misses its key narrowly: lower case, mixed case, a
                     // blank in front, a blank before the equals sign. Keys must match exactly, so
                     // the defaults stay.
                     EXPECT_TRUE(o.NoRowNamed());
                     EXPECT_FALSE(o.mainWindow.top);
                     EXPECT_EQ(o.state.gCurrentProfile, 0);
                 }},
        ReadCase{"LocationAskOnlyExactlyYes", "LOCATIONASK=yes\r\n",
                 [](const Observed& o) { EXPECT_FALSE(o.state.gAskForLocations); }},
        ReadCase{"LocationAskWithTrailingBlank", "LOCATIONASK=YES \r\n",
                 [](const Observed& o) { EXPECT_FALSE(o.state.gAskForLocations); }},
        ReadCase{"LocationAskYes", "LOCATIONASK=YES\r\n",
                 [](const Observed& o) { EXPECT_TRUE(o.state.gAskForLocations); }},
        ReadCase{"DirectoriesGetTrailingBackslash",
                 "ALTSTAGINGDIR0=c:\\staging\r\nALTSTOWHOLDDIR0=\r\nALTMSFSDIR0=d:\\fs\\\r\n"
                 "ALTFIRSTPACKAGE0=Beech 18\r\n",
                 [](const Observed& o) {
                     EXPECT_EQ(o.state.Cell(0, kProfileStagingDir), "c:\\staging\\");
                     EXPECT_EQ(o.state.Cell(0, settings::kProfileStowholdDir), "");
                     EXPECT_EQ(o.state.Cell(0, settings::kProfileMSFSDir), "d:\\fs\\");
                     EXPECT_EQ(o.state.Cell(0, settings::kProfileFirstPackage), "Beech 18");
                 }},
        ReadCase{"OnlyTheFirstEqualsSplits", "ALTLOCATION2=Notes=old\r\n",
                 [](const Observed& o) { EXPECT_EQ(o.Name(2), "Notes=old"); }},
        ReadCase{"ValuesAreNotTrimmed", "ALTLOCATION1=  Laptop \r\nLOCATIONLASTZIP= d:\\z \r\n",
                 [](const Observed& o) {
                     EXPECT_EQ(o.Name(1), "  Laptop ");
                     // The blanks on both sides survive, and this directory gets no trailing
                     // backslash, unlike those of a profile.
                     EXPECT_EQ(o.state.gLastZipDir, " d:\\z ");
                 }},
        ReadCase{"PositionFarOffScreenComesBack", "MTOP=-100\r\nMLEFT=-70.5\r\nLTOP=-71\r\n",
                 [](const Observed& o) {
                     // Values below -70 are replaced by -60. The inputs -100, -70.5 and -71 are
                     // all past that limit, the second by only half a unit.
                     EXPECT_EQ(o.mainWindow.top, -60.0f);
                     EXPECT_EQ(o.mainWindow.left, -60.0f);
                     EXPECT_EQ(o.state.gListTop, -60);
                 }},
        ReadCase{"PositionAtTheLimitStays", "MTOP=-70\r\nMLEFT=1440.5\r\nLLEFT=-70\r\n",
                 [](const Observed& o) {
                     // Exactly -70 is still accepted, so the comparison is a strict one.
                     EXPECT_EQ(o.mainWindow.top, -70.0f);
                     // The window's position keeps its fraction, while the list's values are
                     // rounded to whole numbers.
                     EXPECT_EQ(o.mainWindow.left, 1440.5f);
                     EXPECT_EQ(o.state.gListLeft, -70);
                 }},
        ReadCase{"SizeAtOrBelowZeroIsNotApplied", "MHEIGHT=0\r\nMWIDTH=-5\r\n",
                 [](const Observed& o) {
                     // Neither 0 nor -5 reaches the setter, so the window keeps the size it had.
                     EXPECT_FALSE(o.mainWindow.height);
                     EXPECT_FALSE(o.mainWindow.width);
                 }},
        ReadCase{"SizeAboveTheScreenShrinksToIt",
                 "MHEIGHT=" + std::to_string(kScreenHeight + 1) +
                     "\r\nMWIDTH=" + std::to_string(kScreenWidth) + "\r\n",
                 [](const Observed& o) {
                     // The height 11521 is above the screen's 11520 and becomes 11520 - 100 =
                     // 11420. The width equals the screen's 15360 and is kept, so only a larger
                     // value shrinks.
                     EXPECT_EQ(o.mainWindow.height, kScreenHeightF - 100);
                     EXPECT_EQ(o.mainWindow.width, kScreenWidthF);
                 }},
        ReadCase{"ListSizeTakenWhenAboveZero", "LHEIGHT=500\r\nLWIDTH=0\r\n",
                 [](const Observed& o) {
                     EXPECT_EQ(o.state.gListHeight, 500);
                     EXPECT_EQ(o.state.gListWidth, 0);
                 }},
        ReadCase{"LimitsOnlyRise", "DIRMAX=400\r\nFILEMAX=6000\r\n",
                 [](const Observed& o) {
                     // The value 400 is below the default of 500 and is ignored, while 6000 is
                     // above the default of 5000 and is taken.
                     EXPECT_EQ(o.storeState.gDirMax, 500);
                     EXPECT_EQ(o.storeState.gMaxFiles, 6000);
                 }},
        ReadCase{"RaisedDirectoryLimit", "DIRMAX=800\r\n",
                 [](const Observed& o) { EXPECT_EQ(o.storeState.gDirMax, 800); }},
        ReadCase{"LimitsStayWithinMemory", "DIRMAX=2000000000\r\nFILEMAX=2147483647\r\n",
                 [](const Observed& o) {
                     // Both numbers still fit a signed 32-bit integer, so they are read and then
                     // cut to the ceiling. A number too large for that, such as 99999999999, is
                     // skipped as unreadable instead.
                     EXPECT_EQ(o.storeState.gDirMax, settings::kDirMaxCeiling);
                     EXPECT_EQ(o.storeState.gMaxFiles, settings::kMaxFilesCeiling);
                 }},
        ReadCase{"WholeNumbersAreRounded", "LOCATIONLAST=3.6\r\nLTOP=10.4\r\n",
                 [](const Observed& o) {
                     // Truncation would give 3 for 3.6, and rounding up would give 11 for 10.4;
                     // only rounding to the nearest gives 4 and 10.
                     EXPECT_EQ(o.state.gCurrentProfile, 4);
                     EXPECT_EQ(o.state.gListTop, 10);
                 }},
        ReadCase{"BadNumbersAndRowsAreSkippedAndReadingGoesOn",
                 "LTOP=abc\r\nLOCATIONLAST=\r\nLLEFT=99999999999\r\nMTOP=1e5\r\n"
                 "ALTLOCATIONx=bad\r\nALT=bad\r\nALTLOCATION=bad\r\nno equals sign\r\n"
                 "ALTLOCATION4=Good\r\nLHEIGHT=4500",
                 [](const Observed& o) {
                     // Text, an empty value and a number out of range each leave the default in
                     // place and do not stop the reading.
                     EXPECT_EQ(o.state.gListTop, 0);
                     EXPECT_EQ(o.state.gListLeft, 0);
                     EXPECT_EQ(o.state.gCurrentProfile, 0);
                     // The exponent form 1e5 is not taken as a number, so no position is applied.
                     EXPECT_FALSE(o.mainWindow.top);
                     EXPECT_EQ(o.Name(4), "Good");
                     // This last line has no line ending and must be read all the same.
                     EXPECT_EQ(o.state.gListHeight, 4500);
                     // Makes sure that none of the lines with a missing or non-numeric row ended
                     // up in some row.
                     for (int row = 0; row < settings::kProfileCount; ++row) {
                         if (row != 4) {
                             EXPECT_EQ(o.Name(row), "") << "row " << row;
                         }
                     }
                 }},
        ReadCase{"LinesEndingInLfOrCrAlone", "ALTLOCATION1=One\nALTLOCATION2=Two\rLTOP=5",
                 [](const Observed& o) {
                     // The text ends its lines with LF, with CR and with the end of the file, and
                     // each ending must separate the lines.
                     EXPECT_EQ(o.Name(1), "One");
                     EXPECT_EQ(o.Name(2), "Two");
                     EXPECT_EQ(o.state.gListTop, 5);
                 }},
        ReadCase{"Windows1252NamesAreReadAsText", "ALTLOCATION0=Fl\xfcgel\r\n",
                 [](const Observed& o) { EXPECT_EQ(o.Name(0), "Fl\xc3\xbcgel"); }}),
    CaseName);

// These cases fix how the row in use is chosen. A row out of range becomes 0, and a named row
// stays. If no row has a name, row 0 gets the default one. If others are named, an unnamed row 0
// gives way to the first of them, while any other unnamed row stays in use and is given the
// default name.
INSTANTIATE_TEST_SUITE_P(
    Profiles, ProfileNormalizationTest,
    ::testing::Values(ReadCase{"RowOutOfRangeBecomesZero", "LOCATIONLAST=12\r\n",
                               [](const Observed& o) {
                                   EXPECT_EQ(o.state.gCurrentProfile, 0);
                                   EXPECT_EQ(o.Name(0), "A Location Profile");
                               }},
                      ReadCase{
                          "NamedRowInUseStays",
                          "ALTLOCATION1=One\r\nALTLOCATION4=Four\r\nALTSTAGINGDIR4=c:\\s4\r\n"
                          "ALTSTOWHOLDDIR4=c:\\h4\r\nALTMSFSDIR4=c:\\m4\r\nALTFIRSTPACKAGE4=P4\r\n"
                          "LOCATIONLAST=4\r\n",
                          [](const Observed& o) {
                              // Row 1 is named as well, which shows that the first named row does
                              // not replace a named row in use.
                              EXPECT_EQ(o.state.gCurrentProfile, 4);
                              // The cells of the row are copied to the directories in use, with
                              // the backslashes that reading added.
                              EXPECT_EQ(o.locations.gStagingDir, "c:\\s4\\");
                              EXPECT_EQ(o.locations.gStowholdDir, "c:\\h4\\");
                              EXPECT_EQ(o.locations.gMSFSDir, "c:\\m4\\");
                              EXPECT_EQ(o.state.gFirstPackage, "P4");
                          }},
                      ReadCase{"RowZeroUnnamedGivesFirstNamedRow",
                               "ALTLOCATION3=Three\r\nALTLOCATION7=Seven\r\nLOCATIONLAST=0\r\n",
                               [](const Observed& o) {
                                   // Row 3 wins over row 7 because it comes first, and row 0 stays
                                   // unnamed.
                                   EXPECT_EQ(o.state.gCurrentProfile, 3);
                                   EXPECT_EQ(o.Name(0), "");
                               }},
                      ReadCase{"NoRowNamedGivesRowZeroTheDefaultName", "LOCATIONLAST=6\r\n",
                               [](const Observed& o) {
                                   // Row 6 was asked for, but with no named row at all the choice
                                   // falls back to row 0.
                                   EXPECT_EQ(o.state.gCurrentProfile, 0);
                                   EXPECT_EQ(o.Name(0), "A Location Profile");
                                   EXPECT_EQ(o.Name(6), "");
                               }},
                      ReadCase{"FreeRowInUseIsNamed",
                               "ALTLOCATION1=One\r\nALTLOCATION4=Four\r\nLOCATIONLAST=6\r\n"
                               "ALTSTAGINGDIR6=c:\\left\\over\r\n",
                               [](const Observed& o) {
                                   EXPECT_EQ(o.state.gCurrentProfile, 6);
                                   EXPECT_EQ(o.Name(6), "A Location Profile");
                                   // The directory left over in the unnamed row is cleared, so the
                                   // newly named profile does not start out with an old path.
                                   EXPECT_EQ(o.state.Cell(6, kProfileStagingDir), "");
                                   EXPECT_EQ(o.locations.gStagingDir, "");
                               }},
                      ReadCase{"EmptyFileGivesTheDefaultProfile", "",
                               [](const Observed& o) {
                                   EXPECT_EQ(o.state.gCurrentProfile, 0);
                                   EXPECT_EQ(o.Name(0), "A Location Profile");
                                   EXPECT_EQ(o.locations.gStowholdDir, "");
                                   EXPECT_EQ(o.storeState.gDirMax, 500);
                                   EXPECT_EQ(o.storeState.gMaxFiles, 5000);
                               }}),
    CaseName);

class SettingsFileAbsentTest : public SettingsFixture {};

TEST_F(SettingsFileAbsentTest, MissingFileIsTheFirstRunWithDefaults) {
    // Values other than the defaults are set first, to show that ReadSettings resets them and does
    // not merely leave a fresh state alone.
    storeState.gDirMax = 900;
    State().gCurrentProfile = 5;
    State().gLocationProfiles[2][kProfileName] = "Old";
    // False means that there is no settings file. An empty or unreadable file gives true.
    EXPECT_FALSE(settingsSubsystem.ReadSettings());
    EXPECT_EQ(storeState.gDirMax, 500);
    EXPECT_EQ(State().gCurrentProfile, 0);
    EXPECT_EQ(State().gLocationProfiles[2][kProfileName], "");
    // Reading leaves the names empty; the default name comes only from this step.
    settingsSubsystem.NormalizeProfiles();
    EXPECT_EQ(State().gLocationProfiles[0][kProfileName], "A Location Profile");
}

TEST_F(SettingsFileAbsentTest, UnreadableFileIsReportedAndStartUpGoesOn) {
    WriteIni("ALTLOCATION3=Laptop\r\nLOCATIONLAST=3\r\n");
    fileSystem.FailOn(testsupport::FaultyOperation::Read, IniPath());
    ExpectProblem("Stowhold Manager could not read its settings from the file c:\\config\\sx.ini: "
                  "Permission denied.  The default settings are used.");
    // The file exists, so this is no first run, even though nothing could be read from it.
    EXPECT_TRUE(settingsSubsystem.ReadSettings());
    settingsSubsystem.NormalizeProfiles();
    // The file names row 3, so a 0 here shows that none of its content was used.
    EXPECT_EQ(State().gCurrentProfile, 0);
    EXPECT_EQ(State().gLocationProfiles[0][kProfileName], "A Location Profile");
}

} // namespace
} // namespace settingstest
