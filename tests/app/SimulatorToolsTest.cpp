/*
 * Runs the import from the simulator and the search for unused gauges from the main window's menu
 * and toolbar. The first test swaps in recording operations to look only at when the import is
 * asked about and run; the others let the real code work on files of the temporary drive. Dialogs
 * and messages are queued in the script in the order they open, ahead of the click that starts the
 * command.
 */
#include "tests/app/SessionFixture.h"
#include "tests/app/ShownTexts.h"
#include "tests/mainwindow/RecordingOperations.h"
#include "transfers/MSFSImport.h"
#include "transfers/UnusedGauges.h"
#include "transfers/frmImportStatus.h"
#include "ui/ProgramEnded.h"

namespace apptest {
namespace {

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;
using Calls = std::vector<std::string>;

class SimulatorToolsTest : public SessionFixture {
protected:
    SimulatorToolsTest() {
        MakeLocations();
        drive.MakeDir("c:\\stowhold\\Jets");
        WriteSettings();
    }
};

TEST_F(SimulatorToolsTest, ImportAsksOnlyWhenStagingHoldsFilesAndShowsStagingAfterwards) {
    mainwindowtest::RecordingOperations operations;
    // Set before the start, so that the import is recorded instead of carried out.
    session.MainWindow().SetOperations(operations);
    StartProgram();
    Main().cmdGoToStaging.Click();
    Main().mnuImportFromMSFS.Click();
    // Staging is empty and no question was queued, so the import has to run at once.
    EXPECT_EQ(operations.calls, Calls{"import from msfs"});

    // One file is enough to make Staging count as filled, and the same click now asks first.
    drive.WriteFile("c:\\stage\\aircraft.cfg", "[fltsim.0]\r\n");
    operations.calls.clear();
    script.ExpectMessage(shown::kStagingHasFilesQuestion, MsgButtons::YesNo, MsgIcon::None,
                         MsgAnswer::No);
    Main().mnuImportFromMSFS.Click();
    EXPECT_TRUE(operations.calls.empty());

    script.ExpectMessage(shown::kStagingHasFilesQuestion, MsgButtons::YesNo, MsgIcon::None,
                         MsgAnswer::Yes);
    Main().Toolbar1.ButtonClick(Main().Toolbar1.FindButton("ImportFromMSFS"));
    EXPECT_EQ(operations.calls, Calls{"import from msfs"});
    // The window is still in the Staging view after the import.
    EXPECT_FALSE(session.MainWindow().gStowholdMode);
}

TEST_F(SimulatorToolsTest, AnImportedAircraftArrivesInStagingWithItsNameAndItsPanelsGauges) {
    drive.WriteFile("c:\\fs2002\\aircraft\\B737\\aircraft.cfg", "[fltsim.0]\r\n");
    // The part before the exclamation mark names the gauge file: needle!Airspeed needs needle.gau,
    // which is why that file has to arrive in Staging too.
    drive.WriteFile("c:\\fs2002\\aircraft\\B737\\panel\\panel.cfg",
                    "[Window00]\r\ngauge00=needle!Airspeed, 10,20\r\n");
    drive.WriteFile("c:\\fs2002\\gauges\\needle.gau", "gauge");
    StartProgram();
    Main().cmdGoToStaging.Click();

    script.ExpectModal<transfers::frmMSFSImport>("frmMSFSImport",
                                                 [](transfers::frmMSFSImport& window) {
                                                     window.lstPackages.SetListIndex(0);
                                                     window.cmdOK.Click();
                                                 });
    script.ExpectModal<transfers::frmImportStatus>(
        "frmImportStatus", [](transfers::frmImportStatus& window) { window.cmdOK.Click(); });
    script.ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None);
    Main().mnuImportFromMSFS.Click();

    EXPECT_EQ(drive.ReadFile("c:\\stage\\gauges\\needle.gau"), "gauge");
    // The marker file ends the name with \r\n, but the name box has to show it without the line
    // end.
    EXPECT_EQ(drive.ReadFile("c:\\stage\\SX_MSFSImportName.txt"), "B737\r\n");
    EXPECT_EQ(Main().txtPackageName.Text(), "B737");
}

TEST_F(SimulatorToolsTest, TheToolsMenuListsUnusedGaugesAndTheProgramsEndClosesTheWindow) {
    // No aircraft exists here whose panel could use this gauge, so the list has exactly one line.
    drive.WriteFile("c:\\fs2002\\gauges\\spare.gau", "gauge");
    StartProgram();
    script.ExpectMessage(shown::kUnusedGaugesWarning, MsgButtons::OKCancel, MsgIcon::None,
                         MsgAnswer::OK);
    Main().Toolbar1.ButtonClick(Main().Toolbar1.FindButton("UnusedGauges"));
    EXPECT_FALSE(Main().prbProgress.Visible());

    const transfers::frmUnusedGauges& window = session.UnusedGauges().Window();
    ASSERT_TRUE(window.IsLoaded());
    EXPECT_EQ(window.lstFileList.ListCount(), 1);
    // The exception comes out of EndProgram only after the window was unloaded. The window object
    // belongs to the session, so the reference can still be asked.
    EXPECT_THROW(forms.EndProgram(), ui::ProgramEnded);
    EXPECT_FALSE(window.IsLoaded());
}

} // namespace
} // namespace apptest
