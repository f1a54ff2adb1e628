/*
 * Checks the window that lists the location profiles and the editor opened from it. The tests work
 * on the profile table in State(): ShowList runs steps that may call Edit, whose own steps fill in
 * the boxes and press a button, so the modal windows nest and close from the inside out.
 * Afterwards the table row is compared with the expected columns. Message boxes and questions have
 * to be announced before the click that raises them. Both windows are single objects of the
 * settings subsystem and are reused from one showing to the next.
 */
#include "settings/LocationMessages.h"
#include "settings/ProfileMessages.h"
#include "settings/frmLocationProfileModify.h"
#include "settings/frmLocationProfiles.h"
#include "tests/settings/SettingsFixture.h"

#include <ostream>

namespace settingstest {
namespace {

using namespace settings;

constexpr ui::Rgb kLightYellow{255, 255, 192};

// The tab index is given separately because the list window holds its controls in another order
// than the tab key visits them.
struct Expected {
    std::string name;
    ui::Rect geometry;
    std::string caption;
    int tabIndex;
};

void ExpectDrawn(const ui::Form& form, const std::vector<Expected>& expected) {
    ASSERT_EQ(form.Controls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ui::Control& control = *form.Controls()[i];
        // Members of a control array are named with their index, such as txtLocationProfile(0).
        // The condition asks whether there is an index, not whether it is nonzero, so row 0 gets
        // its suffix as well.
        const std::string name =
            control.Name() + (control.Index() ? "(" + std::to_string(*control.Index()) + ")" : "");
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(name, expected[i].name);
        EXPECT_EQ(control.Geometry(), expected[i].geometry);
        EXPECT_EQ(control.Caption(), expected[i].caption);
        EXPECT_EQ(control.TabIndex(), expected[i].tabIndex);
    }
}

// Row 1 is in use; row 0 is named "home"; the others are free. Valid directories exist.
class LocationProfilesTest : public SettingsFixture {
protected:
    LocationProfilesTest() {
        MakeValidLocations();
        drive.MakeDir("c:\\stage2");
        NameProfile(0, "home", "c:\\h1\\", "c:\\h2\\", "c:\\h3\\");
        NameProfile(1, "In Use", "c:\\stage\\", "c:\\stowhold\\", "c:\\fs2002\\");
        State().gCurrentProfile = 1;
    }

    // The list window is shown; steps act on it as the user would.
    void ShowList(std::function<void(frmLocationProfiles&)> steps) {
        // Queued before the menu click, which shows the window and returns once the steps have
        // closed it.
        script.ExpectModal<frmLocationProfiles>("frmLocationProfiles", std::move(steps));
        settingsSubsystem.mnuLocationProfiles_Click();
        EXPECT_FALSE(list.IsLoaded());
    }
    // Modify on row opens the editor, on which steps act.
    void Edit(frmLocationProfiles& shown, int row,
              std::function<void(frmLocationProfileModify&)> steps) {
        // Has to run inside the steps of ShowList, since the Modify button belongs to the open
        // list. When Click returns, the editor is closed and the list can be checked.
        script.ExpectModal<frmLocationProfileModify>("frmLocationProfileModify", std::move(steps));
        shown.cmdModifyProfile(row).Click();
    }
    // Sets the boxes as if typed, without trimming or adding closing backslashes, because the
    // editor does both on OK.
    static void Fill(frmLocationProfileModify& editor, const std::string& name,
                     const std::string& staging, const std::string& stowhold,
                     const std::string& msfs) {
        editor.txtProfileName.SetText(name);
        editor.txtStagingDir.SetText(staging);
        editor.txtStowholdDir.SetText(stowhold);
        editor.txtMSFSDir.SetText(msfs);
    }
    std::array<std::string, kProfileColumns> Row(int row) { return State().gLocationProfiles[row]; }

    frmLocationProfiles& list = settingsSubsystem.ProfileList();
    frmLocationProfileModify& editor = settingsSubsystem.ProfileEditor();
};

TEST_F(LocationProfilesTest, ListWindowIsDrawnAsDesigned) {
    // The text boxes all come before the Modify buttons in the control list, but the tab order
    // alternates between them: row i has 1 + 2 * i for its box and 2 + 2 * i for its button, so
    // row 4 has 9 and 10.
    std::vector<Expected> expected = {{"OKButton", {120, 6360, 1575, 375}, "OK", 0}};
    for (int i = 0; i < kProfileCount; ++i) {
        expected.push_back({"txtLocationProfile(" + std::to_string(i) + ")",
                            {120, 360 + 600 * i, 4695, 315},
                            "",
                            1 + 2 * i});
    }
    for (int i = 0; i < kProfileCount; ++i) {
        expected.push_back({"cmdModifyProfile(" + std::to_string(i) + ")",
                            {5040, 360 + 600 * i, 1095, 375},
                            "Modify",
                            2 + 2 * i});
    }
    // 21 follows the button of row 9, which has 2 + 2 * 9 = 20, so this number depends on there
    // being ten rows.
    expected.push_back({"Label1", {120, 120, 3255, 255}, "Profile Names", 21});
    ExpectDrawn(list, expected);
    for (const ui::TextBox& box : list.txtLocationProfile) {
        EXPECT_EQ(box.BackColor(), kLightYellow);
        EXPECT_TRUE(box.Locked());
    }
    EXPECT_TRUE(list.OKButton.IsDefault());
    // OK is the cancel button as well, as the window has no other button that closes it.
    EXPECT_TRUE(list.OKButton.IsCancel());
    EXPECT_EQ(list.Caption(), "Location Profiles");
    EXPECT_EQ(list.Border(), ui::BorderStyle::FixedDialog);

    ShowList([](frmLocationProfiles& shown) {
        EXPECT_EQ(shown.ScaleWidth(), 6300);
        EXPECT_EQ(shown.ScaleHeight(), 6900);
        shown.OKButton.Click();
    });
    EXPECT_EQ(centered, std::vector<std::string>{"frmLocationProfiles"});
}

TEST_F(LocationProfilesTest, EditorIsDrawnAsDesigned) {
    ExpectDrawn(
        editor,
        {
            {"txtProfileName", {120, 360, 4695, 315}, "", 0},
            {"txtStagingDir", {120, 1080, 4692, 315}, "", 1},
            {"txtStowholdDir", {120, 1800, 4692, 315}, "", 2},
            {"txtMSFSDir", {120, 2520, 4692, 315}, "", 3},
            {"cmdAccept", {120, 3000, 1212, 372}, "&OK", 4},
            {"cmdClear", {1560, 3000, 1215, 375}, "Delete", 5},
            {"cmdCancel", {3600, 3000, 1215, 375}, "Cancel", 6},
            {"cmdStagingDir", {4920, 1080, 852, 375}, "Browse", 7},
            {"cmdStowholdDir", {4920, 1800, 852, 375}, "Browse", 8},
            {"cmdMSFSDir", {4920, 2520, 852, 375}, "Browse", 9},
            {"Label2", {120, 2280, 4215, 255}, "MS Flight Sim directory (i.e. c:\\fs2002)", 10},
            {"lblStowholdDir",
             {120, 1560, 3615, 255},
             "Stowhold directory (i.e. c:\\stowhold)",
             11},
            {"lblStagingDir", {120, 840, 3495, 255}, "Staging directory (i.e. c:\\staging)", 12},
            {"Label1", {120, 120, 4695, 255}, "Profile Name", 13},
        });
    for (const ui::TextBox* box : {&editor.txtProfileName, &editor.txtStagingDir,
                                   &editor.txtStowholdDir, &editor.txtMSFSDir}) {
        EXPECT_EQ(box->BackColor(), kLightYellow) << box->Name();
    }
    EXPECT_TRUE(editor.cmdAccept.IsDefault());
    EXPECT_TRUE(editor.cmdCancel.IsCancel());
    EXPECT_EQ(editor.Caption(), "Add a Location Profile");
    EXPECT_EQ(editor.Border(), ui::BorderStyle::FixedDialog);

    ShowList([this](frmLocationProfiles& shown) {
        // Row 0 is opened because it is filled and not in use, so each box must show its own
        // column of the profile.
        Edit(shown, 0, [](frmLocationProfileModify& opened) {
            EXPECT_EQ(opened.ScaleWidth(), 5880);
            EXPECT_EQ(opened.ScaleHeight(), 3450);
            EXPECT_EQ(opened.txtProfileName.Text(), "home");
            EXPECT_EQ(opened.txtStagingDir.Text(), "c:\\h1\\");
            EXPECT_EQ(opened.txtStowholdDir.Text(), "c:\\h2\\");
            EXPECT_EQ(opened.txtMSFSDir.Text(), "c:\\h3\\");
            opened.cmdCancel.Click();
        });
        shown.OKButton.Click();
    });
    // The list is centered before the editor, since the editor opens from within the steps of the
    // list.
    EXPECT_EQ(centered,
              (std::vector<std::string>{"frmLocationProfiles", "frmLocationProfileModify"}));
}

TEST_F(LocationProfilesTest, ProfileInUseIsRefusedAndTheEditorDoesNotOpen) {
    ShowList([this](frmLocationProfiles& shown) {
        EXPECT_EQ(shown.txtLocationProfile(0).Text(), "home");
        EXPECT_EQ(shown.txtLocationProfile(1).Text(), "In Use");
        EXPECT_EQ(shown.txtLocationProfile(2).Text(), "");
        // Row 1 is the current profile. Modify answers with a message, and no editor steps are
        // queued because that window must not open.
        ExpectProblem(shown::kProfileInUseMessage);
        shown.cmdModifyProfile(1).Click();
        shown.OKButton.Click();
    });
    EXPECT_FALSE(editor.IsLoaded());
}

TEST_F(LocationProfilesTest, NewProfileInAFreeRowIsStoredAndShownAtOnce) {
    // The row has no name but still carries a package. Storing the new profile must replace the
    // name and the three directories and leave this column alone.
    State().gLocationProfiles[4][kProfileFirstPackage] = "Old Package";
    ShowList([this](frmLocationProfiles& shown) {
        Edit(shown, 4, [](frmLocationProfileModify& opened) {
            EXPECT_EQ(opened.txtProfileName.Text(), "");
            Fill(opened, "  Laptop ", "c:\\stage2", "c:\\stowhold", "c:\\fs2002");
            opened.cmdAccept.Click();
        });
        // Checked while the list is still open: the box is refreshed as soon as the editor closes,
        // with the blanks around the name trimmed.
        EXPECT_EQ(shown.txtLocationProfile(4).Text(), "Laptop");
        shown.OKButton.Click();
    });
    EXPECT_EQ(Row(4),
              (std::array<std::string, kProfileColumns>{"Laptop", "c:\\stage2\\", "c:\\stowhold\\",
                                                        "c:\\fs2002\\", "Old Package"}));
    // Storing a profile neither selects it nor copies its directories into the locations in use.
    EXPECT_EQ(State().gCurrentProfile, 1);
    EXPECT_EQ(locations.gStagingDir, "");
}

// Names are compared without regard to case, so HOME would clash with home if the check did not
// skip the row being edited.
TEST_F(LocationProfilesTest, OwnNameInAnotherCaseIsAccepted) {
    ShowList([this](frmLocationProfiles& shown) {
        Edit(shown, 0, [](frmLocationProfileModify& opened) {
            Fill(opened, "HOME", "c:\\stage2\\", "c:\\stowhold\\", "c:\\fs2002\\");
            opened.cmdAccept.Click();
        });
        shown.OKButton.Click();
    });
    EXPECT_EQ(Row(0)[kProfileName], "HOME");
    EXPECT_EQ(Row(0)[kProfileStagingDir], "c:\\stage2\\");
}

// One set of entries that OK must refuse. The messages are the refusals in the order they are
// expected, and shownName is what the name box holds afterwards, so three blanks become an empty
// string.
struct RefusalCase {
    const char* name;
    std::string profileName;
    std::string staging;
    std::string stowhold;
    std::string msfs;
    std::vector<std::string> messages;
    std::string shownName;
};

void PrintTo(const RefusalCase& refusal, std::ostream* os) {
    *os << refusal.name;
}

// TestWithParam would bring in a second testing::Test base beside the one of the fixture, so the
// parameter comes through WithParamInterface.
class LocationProfilesRefusalTest : public LocationProfilesTest,
                                    public ::testing::WithParamInterface<RefusalCase> {};

// The editor stays open with what the user typed, trimmed and with the added "\".
TEST_P(LocationProfilesRefusalTest, RowStaysFreeAndTheEditorStaysOpen) {
    // The file lies two levels below c:\stage3, where the top level holds just a directory, so a
    // staging check that did not descend would miss it.
    drive.WriteFile("c:\\stage3\\deep\\inside\\readme.txt", "x");
    const RefusalCase& c = GetParam();
    ShowList([&](frmLocationProfiles& shown) {
        Edit(shown, 3, [&](frmLocationProfileModify& opened) {
            Fill(opened, c.profileName, c.staging, c.stowhold, c.msfs);
            // A single OK reports all faults together. In EverythingWrong that is four messages,
            // for the name, staging, stowhold and the simulator.
            for (const std::string& message : c.messages) {
                ExpectProblem(message);
            }
            opened.cmdAccept.Click();
            EXPECT_TRUE(opened.IsLoaded());
            EXPECT_EQ(opened.txtProfileName.Text(), c.shownName);
            // An empty box stays empty and does not become a lone backslash, while c:\stage2 turns
            // into c:\stage2\.
            EXPECT_EQ(opened.txtStagingDir.Text(), c.staging.empty() ? "" : c.staging + "\\");
            // The refusal leaves the modal editor open, so the steps have to close it themselves.
            opened.cmdCancel.Click();
        });
        EXPECT_EQ(shown.txtLocationProfile(3).Text(), "");
        shown.OKButton.Click();
    });
    EXPECT_EQ(Row(3), (std::array<std::string, kProfileColumns>{}));
}

// In the last row c: is no valid stowhold directory, and c:\stage2 exists but has no aircraft
// directory, which makes it unfit as the simulator.
INSTANTIATE_TEST_SUITE_P(
    Refusals, LocationProfilesRefusalTest,
    ::testing::Values(RefusalCase{"NameOfAnotherRowInOtherCase",
                                  "Home",
                                  "c:\\stage2",
                                  "c:\\stowhold",
                                  "c:\\fs2002",
                                  {shown::kProfileNameTakenMessage},
                                  "Home"},
                      RefusalCase{"NameOfBlanksOnly",
                                  "   ",
                                  "c:\\stage2",
                                  "c:\\stowhold",
                                  "c:\\fs2002",
                                  {shown::kProfileNameMissingMessage},
                                  ""},
                      RefusalCase{"StagingHoldingAFileDeepDown",
                                  "Club",
                                  "c:\\stage3",
                                  "c:\\stowhold",
                                  "c:\\fs2002",
                                  {shown::kStagingNotEmptyMessage},
                                  "Club"},
                      RefusalCase{"EverythingWrong",
                                  "",
                                  "",
                                  "c:",
                                  "c:\\stage2",
                                  {shown::kProfileNameMissingMessage, shown::kStagingEmptyMessage,
                                   shown::kStowholdInvalidMessage, shown::kMSFSNoAircraftMessage},
                                  ""}),
    [](const ::testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

// Rows 0 and 6 both carry the name in some spelling. The check goes on through the other rows
// after the first match, so the same message appears twice.
TEST_F(LocationProfilesTest, EachOtherRowCarryingTheNameCostsAMessage) {
    NameProfile(6, "HOME", "c:\\x\\", "c:\\y\\", "c:\\z\\");
    ShowList([this](frmLocationProfiles& shown) {
        Edit(shown, 3, [this](frmLocationProfileModify& opened) {
            Fill(opened, "Home", "c:\\stage2", "c:\\stowhold", "c:\\fs2002");
            ExpectProblem(shown::kProfileNameTakenMessage);
            ExpectProblem(shown::kProfileNameTakenMessage);
            opened.cmdAccept.Click();
            opened.cmdCancel.Click();
        });
        shown.OKButton.Click();
    });
    EXPECT_EQ(Row(3)[kProfileName], "");
}

// Locations that are valid one by one but not together. createsStowhold marks a stowhold directory
// that does not exist yet, so the editor first asks whether to create it; it comes last with a
// default, so the other rows can leave it out.
struct OverlapCase {
    const char* name;
    const char* staging;
    const char* stowhold;
    std::string refusal;
    bool createsStowhold = false;

    friend void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }
};

class ProfileOverlapTest : public LocationProfilesTest,
                           public ::testing::WithParamInterface<OverlapCase> {};

// Directories that each pass their check but would destroy one another are refused as the
// validation refuses them; the editor stays open and the row stays free.
TEST_P(ProfileOverlapTest, TheEditorRefusesLocationsThatWouldDestroyOneAnother) {
    const OverlapCase& c = GetParam();
    // Makes the stowhold directory of the third case exist, so that no create question comes up
    // for it.
    drive.MakeDir("c:\\fs2002\\aircraft\\jets");
    ShowList([this, &c](frmLocationProfiles& shown) {
        Edit(shown, 3, [this, &c](frmLocationProfileModify& opened) {
            Fill(opened, "Club", c.staging, c.stowhold, "c:\\fs2002");
            // The question about creating c:\stage2\collection belongs to the check of the single
            // directory. Answering Yes settles that check, and the overlap with staging is still
            // refused.
            if (c.createsStowhold) {
                ExpectQuestion(shown::kStowholdCreateQuestion, ui::MsgAnswer::Yes);
            }
            ExpectProblem(c.refusal);
            opened.cmdAccept.Click();
            EXPECT_TRUE(opened.IsLoaded());
            opened.cmdCancel.Click();
        });
        shown.OKButton.Click();
    });
    EXPECT_EQ(Row(3)[kProfileName], "");
}

INSTANTIATE_TEST_SUITE_P(
    Locations, ProfileOverlapTest,
    ::testing::Values(
        OverlapCase{"StowholdInsideStaging", "c:\\stage2", "c:\\stage2\\collection",
                    "The directory you specified for the Stowhold location is inside the Staging "
                    "location.  Please specify a directory outside of the Staging location (i.e. "
                    "c:\\stowhold).",
                    true},
        OverlapCase{"ProgramDirectoryIsStaging", "c:\\APP", "c:\\stowhold",
                    "The directory you specified for the Staging location holds Stowhold Manager "
                    "itself.  Please specify a directory outside of the program's directory (i.e. "
                    "c:\\staging)."},
        OverlapCase{"StowholdInsideTheSimulatorsAircraft", "c:\\stage2",
                    "c:\\fs2002\\aircraft\\jets",
                    "The directory you specified for the Stowhold location is in the 'aircraft' "
                    "subdirectory of your MSFS installation.  Please specify a directory outside "
                    "of it (i.e. c:\\stowhold)."}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LocationProfilesTest, MissingStagingDirectoryIsCreatedOnYes) {
    ShowList([this](frmLocationProfiles& shown) {
        Edit(shown, 2, [this](frmLocationProfileModify& opened) {
            Fill(opened, "Club", "c:\\newstage", "c:\\stowhold", "c:\\fs2002");
            ExpectQuestion(shown::kStagingCreateQuestion, ui::MsgAnswer::Yes);
            opened.cmdAccept.Click();
        });
        shown.OKButton.Click();
    });
    // Looks at the host folder behind the drive, so the directory was really made and not just
    // stored in the row.
    EXPECT_TRUE(drive.HostExists("c:\\newstage"));
    EXPECT_EQ(Row(2)[kProfileStagingDir], "c:\\newstage\\");
}

TEST_F(LocationProfilesTest, DeleteFreesTheRowAndTheNextSaveLeavesItOut) {
    // Delete clears the name and the three directories but leaves the package column, so a freed
    // row is not necessarily an empty one.
    State().gLocationProfiles[0][kProfileFirstPackage] = "Kept";
    UseLocations("c:\\stage\\", "c:\\stowhold\\", "c:\\fs2002\\");
    ShowList([this](frmLocationProfiles& shown) {
        Edit(shown, 0, [](frmLocationProfileModify& opened) { opened.cmdClear.Click(); });
        EXPECT_EQ(shown.txtLocationProfile(0).Text(), "");
        shown.OKButton.Click();
    });
    EXPECT_EQ(Row(0), (std::array<std::string, kProfileColumns>{"", "", "", "", "Kept"}));
    settingsSubsystem.SaveSettings();
    EXPECT_EQ(ReadIni().find("ALTLOCATION0"), std::string::npos);
    // Row 1 keeps its number in the file; it does not move up into the place of the freed row 0.
    EXPECT_NE(ReadIni().find("ALTLOCATION1=In Use\r\n"), std::string::npos);
}

TEST_F(LocationProfilesTest, CancelAndTheCloseBoxChangeNothing) {
    ShowList([this](frmLocationProfiles& shown) {
        Edit(shown, 0, [](frmLocationProfileModify& opened) {
            // The entries are valid and differ from the row, so they would show up in it if either
            // way of closing acted like OK.
            Fill(opened, "Changed", "c:\\stage2", "c:\\stowhold", "c:\\fs2002");
            opened.cmdCancel.Click();
        });
        Edit(shown, 0, [this](frmLocationProfileModify& opened) {
            Fill(opened, "Changed", "c:\\stage2", "c:\\stowhold", "c:\\fs2002");
            forms.UserClose(opened);
        });
        shown.OKButton.Click();
    });
    EXPECT_EQ(Row(0), (std::array<std::string, kProfileColumns>{"home", "c:\\h1\\", "c:\\h2\\",
                                                                "c:\\h3\\", ""}));
}

TEST_F(LocationProfilesTest, BrowseFillsTheBoxBesideTheButton) {
    ShowList([this](frmLocationProfiles& shown) {
        Edit(shown, 5, [this](frmLocationProfileModify& opened) {
            opened.txtProfileName.SetText("Club");
            opened.txtStowholdDir.SetText("c:\\stowhold\\");
            script.ExpectModal<frmDirSelect>("frmDirSelect", [](frmDirSelect& picker) {
                picker.Dir1.SetPath("c:\\stage2");
                picker.cmdOk.Click();
            });
            opened.cmdStagingDir.Click();
            script.ExpectModal<frmDirSelect>("frmDirSelect", [](frmDirSelect& picker) {
                // The picker starts from the text in the box, c:\stowhold\, and shows it without
                // the closing backslash.
                EXPECT_EQ(picker.Dir1.Path(), "c:\\stowhold");
                picker.Dir1.SetPath("c:\\fs2002");
                picker.cmdCancel.Click();
            });
            opened.cmdStowholdDir.Click();
            script.ExpectModal<frmDirSelect>("frmDirSelect", [](frmDirSelect& picker) {
                picker.Dir1.SetPath("c:\\fs2002");
                picker.cmdOk.Click();
            });
            opened.cmdMSFSDir.Click();
            EXPECT_EQ(opened.txtStagingDir.Text(), "c:\\stage2");
            // The cancelled picker gives back its start text, so this box keeps its backslash
            // although c:\fs2002 was open in the picker. The two picked directories have none yet.
            EXPECT_EQ(opened.txtStowholdDir.Text(), "c:\\stowhold\\");
            EXPECT_EQ(opened.txtMSFSDir.Text(), "c:\\fs2002");
            opened.cmdAccept.Click();
        });
        shown.OKButton.Click();
    });
    // OK in the editor adds the missing backslash before storing.
    EXPECT_EQ(Row(5)[kProfileMSFSDir], "c:\\fs2002\\");
}

} // namespace
} // namespace settingstest
