/*
 * Checks the directory picker by driving its window with scripted steps and then reading the
 * answer it leaves behind. A test queues the steps for a modal window first, and the later call
 * that shows the window runs them; the steps select, click and check, and end by closing the
 * window. The drives are simulated by the fixture, so a test can add a drive letter, remove its
 * folder or point its current directory at nothing. The last test reaches the picker through the
 * locations dialog instead.
 */
#include "settings/DirectoryPicker.h"

#include "tests/settings/SettingsFixture.h"

#include <filesystem>
#include <ostream>

namespace settingstest {
namespace {

using namespace settings;

constexpr ui::Rgb kLightYellow{255, 255, 192};

class DirectoryPickerTest : public SettingsFixture {
protected:
    DirectoryPickerTest() {
        drive.MakeDir("c:\\games\\fs2002\\aircraft");
        drive.MakeDir("c:\\games\\fs2002\\gauges");
        drive.MakeDir("c:\\stage");
    }

    // Shows the picker at start; steps act on it as the user would.
    void Browse(const std::string& start, std::function<void(frmDirSelect&)> steps) {
        // The steps have to be queued before the picker is asked to browse, because that call
        // shows the window modally and returns after they have closed it.
        script.ExpectModal<frmDirSelect>("frmDirSelect", std::move(steps));
        picker.BrowseForDirectory(start);
        EXPECT_FALSE(picker.Window().IsLoaded());
    }
    const std::string& Answer() const { return picker.Selection().gDirSelectResult; }

    // Paths are compared by exact case: the root opened as a fallback lists C:\games, while a
    // start of c:\games lists c:\games\fs2002. A path that is not listed fails the test without
    // ending it and yields 0, so the remaining steps still run and can close the window.
    static int EntryIndex(const frmDirSelect& shown, const std::string& path) {
        const auto& entries = shown.Dir1.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].path == path) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << path << " is not listed";
        return 0;
    }

    DirectoryPicker& picker = settingsSubsystem.Picker();
};

TEST_F(DirectoryPickerTest, IsDrawnAsDesigned) {
    struct Expected {
        const char* name;
        ui::Rect geometry;
        const char* caption;
    };
    const std::vector<Expected> expected = {
        {"cmdCancel", {1800, 3120, 1455, 372}, "&Cancel"},
        {"cmdOk", {120, 3120, 1455, 372}, "&Ok"},
        {"Dir1", {120, 600, 4095, 2115}, ""},
        {"Drive1", {120, 120, 4095, 315}, ""},
        {"lblDirSelectComment",
         {120, 2760, 4215, 375},
         "Double click on the desired folder and select \"OK\"."},
    };
    frmDirSelect& window = picker.Window();
    ASSERT_EQ(window.Controls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ui::Control& control = *window.Controls()[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(control.Name(), expected[i].name);
        EXPECT_EQ(control.Geometry(), expected[i].geometry);
        EXPECT_EQ(control.Caption(), expected[i].caption);
        EXPECT_EQ(control.TabIndex(), static_cast<int>(i));
    }
    EXPECT_EQ(window.Dir1.BackColor(), kLightYellow);
    EXPECT_EQ(window.Drive1.BackColor(), kLightYellow);
    EXPECT_TRUE(window.cmdOk.IsDefault());
    EXPECT_TRUE(window.cmdCancel.IsCancel());
    EXPECT_EQ(window.Caption(), "Directory Selection");
    EXPECT_EQ(window.Border(), ui::BorderStyle::FixedDialog);

    Browse("c:\\stage\\", [](frmDirSelect& shown) {
        EXPECT_EQ(shown.ScaleWidth(), 4425);
        EXPECT_EQ(shown.ScaleHeight(), 3690);
        shown.cmdCancel.Click();
    });
    EXPECT_EQ(centered, std::vector<std::string>{"frmDirSelect"});
}

// One start directory and what the picker makes of it. The path in opened is both the one first
// shown and the answer to OK. The name becomes part of the test name, so it must be unique and
// consist of letters and digits.
struct StartCase {
    const char* name;
    std::string start;
    std::string opened;
    std::string drive;
};

void PrintTo(const StartCase& startCase, std::ostream* os) {
    *os << startCase.name;
}

class DirectoryPickerStartTest : public DirectoryPickerTest,
                                 public ::testing::WithParamInterface<StartCase> {};

TEST_P(DirectoryPickerStartTest, OpensAtTheStartOrAtTheRootOfC) {
    drive.AddDrive('D');
    drive.MakeDir("d:\\work");
    const StartCase& c = GetParam();
    Browse(c.start, [&](frmDirSelect& shown) {
        EXPECT_EQ(shown.Dir1.Path(), c.opened);
        EXPECT_EQ(shown.Drive1.Drive(), c.drive);
        EXPECT_EQ(shown.Drive1.Drives(), (std::vector<std::string>{"C:", "D:"}));
        shown.cmdOk.Click();
    });
    EXPECT_EQ(Answer(), c.opened);
    // Opening on D: through the start directory leaves the current drive alone, unlike picking the
    // drive in the box.
    EXPECT_EQ(drive.Drives().CurrentDrive(), "C:");
}

INSTANTIATE_TEST_SUITE_P(
    Starts, DirectoryPickerStartTest,
    ::testing::Values(StartCase{"ExistingDirectoryWithBackslash", "c:\\games\\fs2002\\",
                                "c:\\games\\fs2002", "C:"},
                      StartCase{"OtherDrive", "d:\\work", "d:\\work", "D:"},
                      StartCase{"Empty", "", "C:\\", "C:"},
                      StartCase{"Missing", "c:\\games\\fs2004\\", "C:\\", "C:"},
                      StartCase{"NoDrive", "games\\fs2002", "C:\\", "C:"},
                      StartCase{"UnmappedDrive", "q:\\games\\", "C:\\", "C:"}),
    [](const ::testing::TestParamInfo<StartCase>& row) { return row.param.name; });

TEST_F(DirectoryPickerTest, OkAnswersTheOpenDirectoryNotTheHighlightedOne) {
    Browse("c:\\games", [](frmDirSelect& shown) {
        shown.Dir1.SetListIndex(EntryIndex(shown, "c:\\games\\fs2002"));
        shown.Dir1.DblClick();
        EXPECT_EQ(shown.Dir1.Path(), "c:\\games\\fs2002");
        // Selecting an entry highlights gauges without opening it, so OK still answers the
        // directory opened by the double click.
        shown.Dir1.SetListIndex(EntryIndex(shown, "c:\\games\\fs2002\\gauges"));
        shown.cmdOk.Click();
    });
    EXPECT_EQ(Answer(), "c:\\games\\fs2002");
}

// OK answers c:\games for the start c:\games\, while Cancel and the close box give back the start
// text unchanged, with its backslash, even if it names no directory or is empty.
TEST_F(DirectoryPickerTest, CancelAndTheCloseBoxAnswerTheStartDirectory) {
    Browse("c:\\games\\", [](frmDirSelect& shown) { shown.cmdOk.Click(); });
    EXPECT_EQ(Answer(), "c:\\games");

    Browse("c:\\nowhere\\", [](frmDirSelect& shown) {
        shown.Dir1.SetListIndex(EntryIndex(shown, "C:\\games"));
        shown.Dir1.DblClick();
        shown.cmdCancel.Click();
    });
    EXPECT_EQ(Answer(), "c:\\nowhere\\");

    Browse("", [this](frmDirSelect& shown) {
        shown.Dir1.SetListIndex(EntryIndex(shown, "C:\\games"));
        shown.Dir1.DblClick();
        forms.UserClose(shown);
    });
    EXPECT_EQ(Answer(), "");
}

TEST_F(DirectoryPickerTest, PickedDriveBecomesCurrentAndShowsItsCurrentDirectory) {
    drive.AddDrive('D');
    drive.MakeDir("d:\\work\\planes");
    drive.Drives().SetCurrentDirectory("D:", "d:\\work");
    Browse("c:\\games", [](frmDirSelect& shown) {
        shown.Drive1.SetDrive("d:");
        EXPECT_EQ(shown.Dir1.Path(), "d:\\work");
        shown.cmdOk.Click();
    });
    EXPECT_EQ(Answer(), "d:\\work");
    EXPECT_EQ(drive.Drives().CurrentDrive(), "D:");
}

TEST_F(DirectoryPickerTest, DriveThatCannotBeReadIsReportedAndTheListStays) {
    // AddDrive returns the host folder behind the letter. Removing it leaves E: mapped but
    // unreadable.
    std::filesystem::remove_all(drive.AddDrive('E'));
    Browse("c:\\games", [this](frmDirSelect& shown) {
        ExpectProblem("Unavailable.  (Runtime Error: No such file or directory)");
        shown.Drive1.SetDrive("e:");
        EXPECT_EQ(shown.Dir1.Path(), "c:\\games");
        EXPECT_EQ(shown.Drive1.Drive(), "C:") << "the drive that points nowhere stays unselected";
        shown.cmdOk.Click();
    });
    EXPECT_EQ(Answer(), "c:\\games");
    EXPECT_EQ(drive.Drives().CurrentDrive(), "C:");
}

// The drive itself exists here, but its current directory d:\gone was not created. The picker
// reports this and stays with C: and c:\games rather than showing the root of D:.
TEST_F(DirectoryPickerTest, VanishedCurrentDirectoryOfTheDriveIsReported) {
    drive.AddDrive('D');
    drive.Drives().SetCurrentDirectory("D:", "d:\\gone");
    Browse("c:\\games", [this](frmDirSelect& shown) {
        ExpectProblem("Unavailable.  (Runtime Error: No such file or directory)");
        shown.Drive1.SetDrive("d:");
        EXPECT_EQ(shown.Dir1.Path(), "c:\\games");
        EXPECT_EQ(shown.Drive1.Drive(), "C:");
        shown.cmdOk.Click();
    });
    EXPECT_EQ(Answer(), "c:\\games");
}

TEST_F(DirectoryPickerTest, LocationsDialogBrowseButtonsFillTheirBoxes) {
    locations.gStagingDir = "c:\\stage\\";
    locations.gStowholdDir = "c:\\nowhere\\";
    locations.gMSFSDir = "";
    script.ExpectModal<frmLocations>("frmLocations", [](frmLocations& shown) {
        shown.cmdStagingDir.Click();
        shown.cmdStowholdDir.Click();
        shown.cmdMSFSDir.Click();
        EXPECT_EQ(shown.txtStagingDir.Text(), "c:\\stage\\");
        EXPECT_EQ(shown.txtStowholdDir.Text(), "C:\\games");
        EXPECT_EQ(shown.txtMSFSDir.Text(), "c:\\games\\fs2002");
        shown.cmdAccept.Click();
    });
    script.ExpectModal<frmDirSelect>("frmDirSelect", [](frmDirSelect& shown) {
        EXPECT_EQ(shown.Dir1.Path(), "c:\\stage");
        shown.cmdCancel.Click();
    });
    script.ExpectModal<frmDirSelect>("frmDirSelect", [](frmDirSelect& shown) {
        EXPECT_EQ(shown.Dir1.Path(), "C:\\");
        shown.Dir1.SetListIndex(EntryIndex(shown, "C:\\games"));
        shown.Dir1.DblClick();
        shown.cmdOk.Click();
    });
    script.ExpectModal<frmDirSelect>("frmDirSelect", [](frmDirSelect& shown) {
        shown.Dir1.SetPath("c:\\games\\fs2002");
        shown.cmdOk.Click();
    });
    forms.ShowModal(settingsSubsystem.LocationsDialog());
    // Accept adds the closing backslash that the box did not have, so C:\games is stored as
    // C:\games\.
    EXPECT_EQ(locations.gStowholdDir, "C:\\games\\");
    EXPECT_EQ(locations.gMSFSDir, "c:\\games\\fs2002\\");
}

} // namespace
} // namespace settingstest
