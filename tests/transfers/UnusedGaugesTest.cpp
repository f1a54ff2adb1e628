/*
 * Tests the window that lists gauges no aircraft panel uses and deletes the ones selected there. A
 * test writes gauges to the drive, runs the listing, reads or selects rows in the window's list
 * box and clicks its delete button, with every question and message scripted beforehand. Listing
 * and deleting each search the panels, so a test can change the simulator in between to see the
 * second check at work. Whenever a panel cannot be searched, a gauge not known to be used counts
 * as possibly used and is left alone.
 */
#include "transfers/UnusedGauges.h"

#include "tests/support/ScriptedUi.h"
#include "tests/transfers/TransferFixture.h"

namespace transferstest {
namespace {

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;
using Rows = std::vector<std::string>;

// A simulator with one installed aircraft whose panel names some gauges.
class UnusedGaugesTest : public TransferFixture {
protected:
    // used.gau is named outright, and xabcx also shields abc.gau because it contains that name.
    // The onlynamed line does not begin with "gauge", so it protects nothing.
    UnusedGaugesTest() {
        drive.WriteFile("c:\\msfs\\aircraft\\Jet\\panel\\panel.cfg",
                        "[Window00]\r\n"
                        "gauge00=used!Airspeed, 10,20\r\n"
                        "gauge01=xabcx!Radio, 10,20\r\n"
                        "onlynamed=named on a line of another kind\r\n");
    }

    // Scripts the opening question with the given answer before starting the run; with Cancel the
    // listing ends there.
    void List(MsgAnswer answer = MsgAnswer::OK) {
        prompter.ExpectMessage("This may take a minute or two.  During this time it will appear "
                               "that the application is locked up.  Please be patient.  This "
                               "process looks at every gauge to see if it is being utilized.",
                               MsgButtons::OKCancel, MsgIcon::None, answer);
        unused.ListUnusedGauges();
    }
    Rows Shown() {
        const ui::ListBox& list = unused.Window().lstFileList;
        Rows rows;
        for (int i = 0; i < list.ListCount(); ++i) {
            rows.push_back(list.List(i));
        }
        return rows;
    }
    // Picks one row by its text. Where two rows read the same, the second has to be selected by
    // index.
    void Select(const std::string& row) {
        ui::ListBox& list = unused.Window().lstFileList;
        list.SetSelected(list.FindItem(row), true);
    }
    // Yes to the question; the deletion then ends with text (exclamation icon), not "Done.".
    void ConfirmDeleteThen(const std::string& text) {
        prompter.ExpectMessage("Are you sure you want to remove these gauges?", MsgButtons::YesNo,
                               MsgIcon::None, MsgAnswer::Yes);
        prompter.ExpectMessage(text, MsgButtons::OK, MsgIcon::Exclamation);
        unused.Window().cmdDelete.Click();
    }
    // Both messages are scripted before the click, because the click runs the whole deletion, from
    // the question to the closing "Done.".
    void Delete() {
        prompter.ExpectMessage("Are you sure you want to remove these gauges?", MsgButtons::YesNo,
                               MsgIcon::None, MsgAnswer::Yes);
        prompter.ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None, MsgAnswer::OK);
        unused.Window().cmdDelete.Click();
    }

    // forms and centered stand before unused, which receives forms when it is built and a callback
    // that writes to centered. The callback records the name of each form it is asked to place.
    testsupport::ScriptedUi forms{prompter};
    std::vector<std::string> centered;
    transfers::UnusedGauges unused{{fs, forms, prompter, packages, transfers.References(),
                                    [this](ui::Form& form) { centered.push_back(form.Name()); }}};
};

TEST_F(UnusedGaugesTest, ListsTheGaugesNoPanelGaugeLineNamesExceptStockGauges) {
    for (const char* gauge : {"used.gau", "abc.gau", "onlynamed.gau", "p51d.gau", "my_generic.gau",
                              "generic_fuel.gau", "Spare.CAB", "sub\\deep.gau"}) {
        drive.WriteFile("c:\\msfs\\gauges\\" + std::string(gauge), "gauge");
    }
    drive.WriteFile("c:\\msfs\\gauges\\readme.txt", "text");

    List();

    EXPECT_TRUE(unused.Window().IsLoaded());
    EXPECT_EQ(centered, Rows{"frmUnusedGauges"});
    // Subdirectories are searched but rows show the bare file name in lower case: sub\deep.gau
    // becomes deep.gau and Spare.CAB becomes spare.cab. generic_fuel.gau is listed because stock
    // names match exactly, and readme.txt is left out as it is no gauge.
    EXPECT_EQ(Shown(), (Rows{"deep.gau", "generic_fuel.gau", "onlynamed.gau", "spare.cab"}));
    EXPECT_FALSE(unused.Window().prbProgress.Visible());
    // Nine files lie below the gauges directory, readme.txt included, and the maximum is one more.
    // The progress is shown in this window, so the main window's bar stays hidden.
    EXPECT_EQ(unused.Window().prbProgress.Max(), 10);
    EXPECT_FALSE(mainForm.prbProgress.Visible());
}

TEST_F(UnusedGaugesTest, CancelLeavesAnOpenWindowAsItWasAndARunRefillsIt) {
    drive.WriteFile("c:\\msfs\\gauges\\first.gau", "gauge");
    List();
    drive.WriteFile("c:\\msfs\\gauges\\second.gau", "gauge");

    // second.gau already exists, so a list that still shows only first.gau proves that Cancel came
    // before any refill.
    List(MsgAnswer::Cancel);
    EXPECT_EQ(Shown(), Rows{"first.gau"});

    List();
    EXPECT_EQ(Shown(), (Rows{"first.gau", "second.gau"}));
    // Three runs were started, but the window is centered only when it first opens, so later runs
    // leave it where the user put it.
    EXPECT_EQ(centered.size(), 1u);
}

TEST_F(UnusedGaugesTest, DeletesTheSelectedGaugesFilesAndRows) {
    drive.WriteFile("c:\\msfs\\gauges\\keep.gau", "gauge");
    drive.WriteFile("c:\\msfs\\gauges\\gone.gau", "gauge");
    drive.WriteFile("c:\\msfs\\gauges\\a\\twin.gau", "gauge");
    drive.WriteFile("c:\\msfs\\gauges\\b\\twin.gau", "gauge");
    List();
    ASSERT_EQ(Shown(), (Rows{"gone.gau", "keep.gau", "twin.gau", "twin.gau"}));

    Select("gone.gau");
    Select("twin.gau");
    // The rows are gone, keep, twin, twin. Selecting by text marks row 2, so the second twin needs
    // its index, 3.
    unused.Window().lstFileList.SetSelected(3, true);
    Delete();

    EXPECT_EQ(Shown(), Rows{"keep.gau"});
    EXPECT_TRUE(fs.IsFile("c:\\msfs\\gauges\\keep.gau"));
    EXPECT_FALSE(fs.IsFile("c:\\msfs\\gauges\\gone.gau"));
    EXPECT_FALSE(fs.IsFile("c:\\msfs\\gauges\\a\\twin.gau"));
    EXPECT_FALSE(fs.IsFile("c:\\msfs\\gauges\\b\\twin.gau"));
}

TEST_F(UnusedGaugesTest, OneOfTwoRowsOfANameDeletesTheFirstFileOfThatName) {
    drive.WriteFile("c:\\msfs\\gauges\\a\\twin.gau", "gauge");
    drive.WriteFile("c:\\msfs\\gauges\\b\\twin.gau", "gauge");
    List();

    // Rows carry no directory, so one selected twin deletes one file, the first found under that
    // name, whichever of the two rows was picked. Row 1 is chosen here and a\twin.gau goes; the
    // row that is left then stands for b\twin.gau.
    unused.Window().lstFileList.SetSelected(1, true);
    Delete();

    EXPECT_EQ(Shown(), Rows{"twin.gau"});
    EXPECT_FALSE(fs.IsFile("c:\\msfs\\gauges\\a\\twin.gau"));
    EXPECT_TRUE(fs.IsFile("c:\\msfs\\gauges\\b\\twin.gau"));
}

// The first click stops at the missing selection without asking; the second asks and is answered
// No. Both must leave the row and the file.
TEST_F(UnusedGaugesTest, DeleteWithoutSelectionOrAnsweredNoChangesNothing) {
    drive.WriteFile("c:\\msfs\\gauges\\spare.gau", "gauge");
    List();

    prompter.ExpectMessage("Please select the gauges first.", MsgButtons::OK, MsgIcon::Exclamation,
                           MsgAnswer::OK);
    unused.Window().cmdDelete.Click();
    Select("spare.gau");
    prompter.ExpectMessage("Are you sure you want to remove these gauges?", MsgButtons::YesNo,
                           MsgIcon::None, MsgAnswer::No);
    unused.Window().cmdDelete.Click();

    EXPECT_EQ(Shown(), Rows{"spare.gau"});
    EXPECT_TRUE(fs.IsFile("c:\\msfs\\gauges\\spare.gau"));
}

TEST_F(UnusedGaugesTest, RowWhoseFileWentMeanwhileIsRemovedAnyway) {
    drive.WriteFile("c:\\msfs\\gauges\\spare.gau", "gauge");
    List();
    // The file is deleted behind the window's back after the listing. A file that is already gone
    // counts as removed, so the run still ends with "Done.".
    std::filesystem::remove(drive.HostPath("c:\\msfs\\gauges\\spare.gau"));

    Select("spare.gau");
    Delete();

    EXPECT_TRUE(Shown().empty());
}

// A second installed aircraft, Other, found after Jet, whose panel alone names hidden.gau;
// its panel.cfg may be unreadable, or lie beyond the file limit.
enum class OtherPanel { kReadable, kUnreadable, kBeyondTheFileLimit };

struct OtherAircraft {
    const char* name;
    OtherPanel panel;
    // The rows when Other is installed from the start; the gauges kept when Other is
    // installed after the listing and hidden.gau and spare.gau are deleted.
    Rows listed;
    Rows kept;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would appear as raw bytes.
void PrintTo(const OtherAircraft& other, std::ostream* out) {
    *out << other.name;
}

class UnusedGaugesOtherAircraftTest : public UnusedGaugesTest,
                                      public ::testing::WithParamInterface<OtherAircraft> {
protected:
    UnusedGaugesOtherAircraftTest() {
        drive.WriteFile("c:\\msfs\\gauges\\hidden.gau", "gauge");
        drive.WriteFile("c:\\msfs\\gauges\\spare.gau", "gauge");
    }
    // Left to each test to call, since the moment matters: before the listing Other affects which
    // rows appear, after it only the check made on deletion.
    void InstallOther() {
        drive.WriteFile("c:\\msfs\\aircraft\\Other\\panel\\panel.cfg",
                        "[Window00]\r\ngauge00=Hidden!Clock, 1,1\r\n");
        if (GetParam().panel == OtherPanel::kUnreadable) {
            fs.FailOn(testsupport::FaultyOperation::Read,
                      "c:\\msfs\\aircraft\\Other\\panel\\panel.cfg");
        } else if (GetParam().panel == OtherPanel::kBeyondTheFileLimit) {
            // Jet's panel uses up the single place, so Other's panel is never looked at and the
            // search is as incomplete as with an unreadable file.
            packages.State().gMaxFiles = 1;
        }
    }
    bool Incomplete() const { return GetParam().panel != OtherPanel::kReadable; }
};

TEST_P(UnusedGaugesOtherAircraftTest, AnIncompleteSearchListsNoGaugeAndSaysOnceWhy) {
    drive.WriteFile("c:\\msfs\\gauges\\used.gau", "gauge");
    drive.WriteFile("c:\\msfs\\gauges\\extra.cab", "gauge");
    InstallOther();

    // Written out instead of calling List(), because the second message has to be scripted after
    // this question but before the run starts.
    prompter.ExpectMessage("This may take a minute or two.  During this time it will appear that "
                           "the application is locked up.  Please be patient.  This process looks "
                           "at every gauge to see if it is being utilized.",
                           MsgButtons::OKCancel, MsgIcon::None, MsgAnswer::OK);
    if (Incomplete()) {
        prompter.ExpectMessage("Some gauges of c:\\msfs\\gauges\\ are not listed because not "
                               "every aircraft panel could be read to see whether it uses them.",
                               MsgButtons::OK, MsgIcon::Exclamation);
    }
    unused.ListUnusedGauges();

    // With Other readable, hidden.gau and used.gau are in use and the other two are listed. With
    // an incomplete search the list stays empty, because any gauge not found might be named in the
    // panel that was not read.
    EXPECT_EQ(Shown(), GetParam().listed);
    EXPECT_FALSE(unused.Window().prbProgress.Visible());
}

TEST_P(UnusedGaugesOtherAircraftTest, DeleteChecksEachGaugeAgain) {
    List();
    ASSERT_EQ(Shown(), (Rows{"hidden.gau", "spare.gau"}));
    InstallOther();

    Select("hidden.gau");
    Select("spare.gau");
    std::string kept;
    // Each kept gauge goes on a line of its own after the colon, in list order: two kept gauges
    // add "\r\nhidden.gau\r\nspare.gau".
    for (const std::string& gauge : GetParam().kept) {
        kept += "\r\n" + gauge;
    }
    ConfirmDeleteThen("These gauges were not removed because an aircraft panel uses them now, or "
                      "not every aircraft panel could be read to see whether it uses them:" +
                      kept);

    for (const char* gauge : {"hidden.gau", "spare.gau"}) {
        const bool keeps = std::ranges::count(GetParam().kept, std::string(gauge)) == 1;
        EXPECT_EQ(fs.IsFile("c:\\msfs\\gauges\\" + std::string(gauge)), keeps) << gauge;
    }
    // The rows of kept gauges leave the list too, as they no longer count as unused.
    EXPECT_EQ(Shown(), Rows{});
}

// With Other readable only hidden.gau is kept and spare.gau is deleted. In the two incomplete
// cases the doubt covers both gauges, so neither is deleted.
INSTANTIATE_TEST_SUITE_P(
    Panels, UnusedGaugesOtherAircraftTest,
    ::testing::Values(
        OtherAircraft{
            "Readable", OtherPanel::kReadable, {"extra.cab", "spare.gau"}, {"hidden.gau"}},
        OtherAircraft{"Unreadable", OtherPanel::kUnreadable, {}, {"hidden.gau", "spare.gau"}},
        OtherAircraft{"BeyondTheFileLimit",
                      OtherPanel::kBeyondTheFileLimit,
                      {},
                      {"hidden.gau", "spare.gau"}}),
    [](const ::testing::TestParamInfo<OtherAircraft>& row) { return row.param.name; });

TEST_F(UnusedGaugesTest, AGaugeThatCannotBeDeletedEndsWithoutDone) {
    drive.WriteFile("c:\\msfs\\gauges\\spare.gau", "gauge");
    List();
    // Set after the listing, so that the gauge is offered as usual and only its deletion fails.
    // The message about the file then replaces "Done.".
    fs.FailOn(testsupport::FaultyOperation::Delete, "c:\\msfs\\gauges\\spare.gau");

    Select("spare.gau");
    ConfirmDeleteThen("There was a problem removing file c:\\msfs\\gauges\\spare.gau - It may be "
                      "set to READ-ONLY mode (i.e. it is on a CD) or it may still be in use.  "
                      "Check the file properties.");

    EXPECT_TRUE(fs.IsFile("c:\\msfs\\gauges\\spare.gau"));
}

TEST_F(UnusedGaugesTest, TheListResizesWithTheWindow) {
    List();
    transfers::frmUnusedGauges& window = unused.Window();
    window.SetHeight(5000);
    window.SetWidth(7000);
    EXPECT_EQ(window.lstFileList.Height(), 5000 - 1450);
    EXPECT_EQ(window.lstFileList.Width(), 7000 - 350);
    // At 5000 the list is 3550 high. A height of 1000 would give 1000 - 1450 = -450, so the resize
    // is skipped and the list keeps its 3550.
    window.SetHeight(1000);
    EXPECT_EQ(window.lstFileList.Height(), 5000 - 1450);
}

} // namespace
} // namespace transferstest
