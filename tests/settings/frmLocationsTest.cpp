/*
 * Drives the locations dialog through scripted user steps and checks what it shows and what it
 * hands over. The fixture fills profile rows 0, 2 and 5 and the directories in use; ShowDialog
 * then runs the steps while the dialog is open. Picks and typed directories reach the shared state
 * on OK, whereas the ask option reaches it at the click. Checks inside the steps see the open
 * dialog, those after ShowDialog the state it left behind.
 */
#include "settings/frmLocations.h"

#include "tests/settings/SettingsFixture.h"

namespace settingstest {
namespace {

using namespace settings;

constexpr ui::Rgb kLightYellow{255, 255, 192};

class frmLocationsTest : public SettingsFixture {
protected:
    // The rows have gaps so that a list position differs from its row number: Club is at position
    // 2 but in row 5. The directories in use differ from those of row 2, which tells the two
    // sources apart.
    frmLocationsTest() {
        NameProfile(0, "Home", "c:\\h1\\", "c:\\h2\\", "c:\\h3\\");
        NameProfile(2, "Laptop", "d:\\l1\\", "d:\\l2\\", "d:\\l3\\");
        NameProfile(5, "Club", "e:\\c1\\", "e:\\c2\\", "e:\\c3\\");
        State().gCurrentProfile = 2;
        UseLocations("d:\\typed1\\", "d:\\typed2\\", "d:\\typed3\\");
    }

    // The steps are queued before ShowModal, which runs them. They have to close the dialog
    // themselves, by OK or UserClose, as it must be unloaded afterwards.
    void ShowDialog(std::function<void(frmLocations&)> steps) {
        script.ExpectModal<frmLocations>("frmLocations", std::move(steps));
        forms.ShowModal(dialog);
        EXPECT_FALSE(dialog.IsLoaded());
    }

    frmLocations& dialog = settingsSubsystem.LocationsDialog();
};

TEST_F(frmLocationsTest, IsDrawnAsDesigned) {
    struct Expected {
        const char* name;
        ui::Rect geometry;
        const char* caption;
    };
    const std::vector<Expected> expected = {
        {"txtStagingDir", {120, 1080, 4695, 315}, ""},
        {"txtStowholdDir", {120, 1800, 4695, 315}, ""},
        {"txtMSFSDir", {120, 2520, 4695, 315}, ""},
        {"cmdAccept", {120, 3000, 1212, 372}, "&OK"},
        {"chkAskForLocations",
         {120, 3600, 5055, 255},
         "Ask for Locations every time Stowhold Manager starts."},
        {"cmdStagingDir", {4920, 1080, 852, 375}, "Browse"},
        {"cmdStowholdDir", {4920, 1800, 852, 375}, "Browse"},
        {"cmdMSFSDir", {4920, 2520, 852, 375}, "Browse"},
        {"lblStagingDir", {120, 840, 3615, 255}, "Staging directory (i.e. c:\\staging)"},
        {"lblStowholdDir", {120, 1560, 3735, 255}, "Stowhold directory (i.e. c:\\stowhold)"},
        {"Label2", {120, 2280, 4215, 255}, "MS Flight Sim directory (i.e. c:\\fs2002)"},
        {"cboLocationProfile", {120, 360, 4695, 315}, ""},
        {"Label1", {120, 120, 1215, 255}, "Profile"},
    };
    // Stops the test on a wrong count, since the loop indexes both lists with the same i. The
    // table's order is therefore also the tab order.
    ASSERT_EQ(dialog.Controls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ui::Control& control = *dialog.Controls()[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(control.Name(), expected[i].name);
        EXPECT_EQ(control.Geometry(), expected[i].geometry);
        EXPECT_EQ(control.Caption(), expected[i].caption);
        EXPECT_EQ(control.TabIndex(), static_cast<int>(i));
    }
    for (const ui::Control* box : std::initializer_list<const ui::Control*>{
             &dialog.txtStagingDir, &dialog.txtStowholdDir, &dialog.txtMSFSDir,
             &dialog.cboLocationProfile}) {
        EXPECT_EQ(box->BackColor(), kLightYellow) << box->Name();
    }
    EXPECT_EQ(dialog.cboLocationProfile.Style(), ui::ComboStyle::DropDownList);
    // One button is both default and cancel, so Enter and Escape both act as OK.
    EXPECT_TRUE(dialog.cmdAccept.IsDefault());
    EXPECT_TRUE(dialog.cmdAccept.IsCancel());
    EXPECT_EQ(dialog.Caption(), "Stowhold Manager Locations");
    EXPECT_EQ(dialog.Border(), ui::BorderStyle::Sizable);

    // The inner size is read while the dialog is shown, and this single showing must leave exactly
    // one entry in centered.
    ShowDialog([](frmLocations& shown) {
        EXPECT_EQ(shown.ScaleWidth(), 5925);
        EXPECT_EQ(shown.ScaleHeight(), 4035);
        shown.cmdAccept.Click();
    });
    EXPECT_EQ(centered, std::vector<std::string>{"frmLocations"});
}

TEST_F(frmLocationsTest, LoadShowsTheProfilesAndTheDirectoriesInUse) {
    State().gAskForLocations = true;
    ShowDialog([](frmLocations& shown) {
        ASSERT_EQ(shown.cboLocationProfile.ListCount(), 3);
        EXPECT_EQ(shown.cboLocationProfile.List(0), "Home");
        EXPECT_EQ(shown.cboLocationProfile.List(1), "Laptop");
        EXPECT_EQ(shown.cboLocationProfile.List(2), "Club");
        EXPECT_EQ(shown.cboLocationProfile.Text(), "Laptop");
        EXPECT_EQ(shown.txtStagingDir.Text(), "d:\\typed1\\");
        EXPECT_EQ(shown.txtStowholdDir.Text(), "d:\\typed2\\");
        EXPECT_EQ(shown.txtMSFSDir.Text(), "d:\\typed3\\");
        EXPECT_TRUE(shown.chkAskForLocations.Checked());
        shown.cmdAccept.Click();
    });
    EXPECT_EQ(State().gCurrentProfile, 2);
}

TEST_F(frmLocationsTest, PickedProfileAndTypedDirectoriesAreHandedOverOnOk) {
    ShowDialog([](frmLocations& shown) {
        // Takes list position 2, which is Club in row 5, and replaces the contents of the three
        // boxes with that row's directories.
        shown.cboLocationProfile.UserSelect(2);
        EXPECT_EQ(shown.txtStagingDir.Text(), "e:\\c1\\");
        EXPECT_EQ(shown.txtStowholdDir.Text(), "e:\\c2\\");
        EXPECT_EQ(shown.txtMSFSDir.Text(), "e:\\c3\\");
        shown.txtStagingDir.SetText("d:\\work\\staging");
        shown.txtMSFSDir.SetText("");
        EXPECT_FALSE(shown.chkAskForLocations.Checked());
        shown.cmdAccept.Click();
    });
    EXPECT_EQ(State().gCurrentProfile, 5);
    // OK adds the closing backslash to the typed text, but an emptied box is handed over as empty.
    EXPECT_EQ(locations.gStagingDir, "d:\\work\\staging\\");
    EXPECT_EQ(locations.gStowholdDir, "e:\\c2\\");
    EXPECT_EQ(locations.gMSFSDir, "");
    // Typed directories apply to the locations in use; the stored profile keeps its own.
    EXPECT_EQ(State().gLocationProfiles[5][kProfileStagingDir], "e:\\c1\\");
}

TEST_F(frmLocationsTest, OfTwoProfilesWithOneNameTheLaterRowWins) {
    NameProfile(7, "Home", "f:\\s\\", "f:\\h\\", "f:\\m\\");
    ShowDialog([](frmLocations& shown) {
        // Position 0 was filled from row 0, yet the pick leads to row 7, the last row named Home,
        // both for the boxes and for gCurrentProfile.
        shown.cboLocationProfile.UserSelect(0);
        EXPECT_EQ(shown.txtStagingDir.Text(), "f:\\s\\");
        shown.cmdAccept.Click();
    });
    EXPECT_EQ(State().gCurrentProfile, 7);
}

TEST_F(frmLocationsTest, AskOptionTakesEffectAtOnceAndClosingChangesNothingElse) {
    ShowDialog([this](frmLocations& shown) {
        shown.chkAskForLocations.Click();
        // Checked before the dialog closes, because the option must not wait for OK.
        EXPECT_TRUE(State().gAskForLocations);
        shown.cboLocationProfile.UserSelect(0);
        shown.txtStagingDir.SetText("c:\\elsewhere");
        forms.UserClose(shown);
    });
    EXPECT_TRUE(State().gAskForLocations);
    EXPECT_EQ(State().gCurrentProfile, 2);
    EXPECT_EQ(locations.gStagingDir, "d:\\typed1\\");
}

} // namespace
} // namespace settingstest
