/*
 * Runs four transfer commands in a row on one test drive, each starting from the files and the
 * selection that the last one left, so the steps cannot be reordered. The constructor lays out a
 * package in Staging and a simulator that already holds another aircraft. The Run overloads start
 * a command at the main window, after the messages and windows it will raise have been registered
 * with the script. After each command the test checks the files on the drive, and mostly also the
 * name shown in the main window.
 */
#include "tests/app/SessionFixture.h"
#include "tests/app/ShownTexts.h"
#include "transfers/frmInstallStatus.h"

namespace apptest {
namespace {

using mainwindow::StagingCommand;
using mainwindow::StowholdCommand;
using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;

// A package arrives in Staging, is accepted into the collection, installed into the simulator
// and uninstalled again, copied back to Staging and removed from the collection.
class MainRoadTest : public SessionFixture {
protected:
    MainRoadTest() {
        MakeLocations();
        drive.MakeDir("c:\\stowhold\\Props");
        drive.WriteFile("c:\\stage\\aircraft.cfg", "[fltsim.0]\r\ntitle=Road Plane\r\n");
        drive.WriteFile("c:\\stage\\road.air", "air");
        drive.WriteFile("c:\\stage\\model\\model.cfg", "[models]\r\nnormal=road\r\n");
        drive.WriteFile("c:\\stage\\model\\road.mdl", "mdl");
        // The panel names two gauges: road_gauge, which no other aircraft uses, and shared, which
        // the aircraft Other needs as well. The file orphan.gau is named by no panel, so it is the
        // one reported when the package is accepted.
        drive.WriteFile("c:\\stage\\panel\\panel.cfg",
                        "[Window00]\r\nfile=panel.bmp\r\ngauge00=road_gauge!Speed,1,1\r\n"
                        "gauge01=shared!Clock,2,2\r\n");
        drive.WriteFile("c:\\stage\\panel\\panel.bmp", "panel bitmap");
        drive.WriteFile("c:\\stage\\gauges\\road_gauge.gau", "road gauge");
        drive.WriteFile("c:\\stage\\gauges\\shared.gau", "shared gauge");
        drive.WriteFile("c:\\stage\\gauges\\orphan.gau", "no panel uses it");
        drive.WriteFile("c:\\stage\\sound\\sound.cfg", "[ENGINE]\r\nfilename=engine\r\n");
        drive.WriteFile("c:\\stage\\sound\\engine.wav", "wave");
        drive.WriteFile("c:\\stage\\texture\\road_t.bmp", "texture bitmap");
        drive.WriteFile("c:\\stage\\readme.txt", "read me");
        // Other uses shared!Clock and shared.gau is in the simulator from the start. Uninstalling
        // Road Plane must therefore leave that gauge in place.
        drive.WriteFile("c:\\fs2002\\aircraft\\Other\\panel\\panel.cfg",
                        "[Vcockpit01]\r\ngauge00=shared!Clock,2,2\r\n");
        drive.WriteFile("c:\\fs2002\\gauges\\shared.gau", "shared gauge");
        // StartProgram is left to the test, so the drive and the settings are complete before the
        // program runs.
        WriteSettings();
    }

    void Run(StowholdCommand command) { session.MainWindow().RunStowholdCommand(command); }
    void Run(StagingCommand command) { session.MainWindow().RunStagingCommand(command); }
    void ExpectQuestion(const std::string& text, MsgAnswer answer) {
        script.ExpectMessage(text, MsgButtons::YesNo, MsgIcon::None, answer);
    }
    void ExpectDone() { script.ExpectMessage(shown::kDone, MsgButtons::OK, MsgIcon::None); }
};

TEST_F(MainRoadTest, AcceptInstallUninstallCopyBackAndRemove) {
    StartProgram();
    Main().cmdGoToStaging.Click();
    // The name offered comes from the title in aircraft.cfg.
    EXPECT_EQ(Main().txtPackageName.Text(), "Road Plane");
    // The category becomes the directory above the package, here c:\stowhold\Props\Road Plane\.
    Main().cboPackageCategory.SetText("Props");
    script.ExpectMessage("These files of the Staging directory are not part of the new package:\r\n"
                         "c:\\stage\\gauges\\orphan.gau",
                         MsgButtons::OK, MsgIcon::Information);
    // Both questions are answered Yes, so Staging is emptied completely, with orphan.gau, although
    // that file never reached the package.
    ExpectQuestion(shown::kClearStagingAfterAcceptQuestion, MsgAnswer::Yes);
    ExpectQuestion(shown::kEraseStagingQuestion, MsgAnswer::Yes);
    ExpectDone();
    Run(StagingCommand::StagingToStowhold);
    const std::string stored = "c:\\stowhold\\Props\\Road Plane\\";
    // Accepting also sorts the files: readme.txt from the root of Staging must turn up under
    // Documentation.
    for (const char* file : {"aircraft.cfg", "road.air", "Model\\model.cfg", "Panel\\panel.cfg",
                             "Panel\\panel.bmp", "Gauges\\road_gauge.gau", "Sound\\engine.wav",
                             "Texture\\road_t.bmp", "Documentation\\readme.txt"}) {
        EXPECT_TRUE(drive.Fs().IsFile(stored + file)) << file;
    }
    EXPECT_TRUE(drive.Fs().ListDirectory("c:\\stage\\").empty());

    Main().cmdGoToStowhold.Click();
    std::string entry = "Road Plane";
    // The commands below act on the selected package, so the test stops here if the selection
    // fails.
    ASSERT_TRUE(session.MainWindow().SelectPackageByName(entry));
    // Installing ends with a modal report instead of a message. The handler has to press OK, or
    // the command would not return.
    script.ExpectModal<transfers::frmInstallStatus>(
        "frmInstallStatus", [](transfers::frmInstallStatus& report) {
            EXPECT_NE(report.txtInstallStatus.Text().find("PASSED"), std::string::npos)
                << report.txtInstallStatus.Text();
            report.cmdOK.Click();
        });
    Run(StowholdCommand::StowholdToMsfs);
    // A blank in the package name becomes an underscore in the simulator: Road Plane is installed
    // as Road_Plane.
    const std::string installed = "c:\\fs2002\\aircraft\\Road_Plane\\";
    for (const char* file : {"aircraft.cfg", "road.air", "model\\road.mdl", "panel\\panel.cfg",
                             "panel\\panel.bmp", "sound\\sound.cfg", "texture\\road_t.bmp"}) {
        EXPECT_TRUE(drive.Fs().IsFile(installed + file)) << file;
    }
    EXPECT_TRUE(drive.Fs().IsFile("c:\\fs2002\\gauges\\road_gauge.gau"));
    // The angle brackets mark an installed package. After the uninstall below the plain name is
    // back.
    EXPECT_EQ(Main().cboPackageName.Text(), "< Road Plane >");

    ExpectQuestion(shown::kUninstallQuestion, MsgAnswer::Yes);
    ExpectDone();
    Run(StowholdCommand::RemoveFromMsfs);
    EXPECT_FALSE(drive.HostExists("c:\\fs2002\\aircraft\\Road_Plane"));
    EXPECT_FALSE(drive.Fs().IsFile("c:\\fs2002\\gauges\\road_gauge.gau"));
    EXPECT_TRUE(drive.Fs().IsFile("c:\\fs2002\\gauges\\shared.gau"));
    EXPECT_EQ(Main().cboPackageName.Text(), "Road Plane");

    // With Yes to both questions the command copies the package and then also deletes it from the
    // collection.
    ExpectQuestion(shown::kRemoveFromStowholdAfterCopyQuestion, MsgAnswer::Yes);
    ExpectQuestion(shown::kRemoveFromStowholdQuestion, MsgAnswer::Yes);
    ExpectDone();
    Run(StowholdCommand::CopyToStaging);
    // The copy in Staging is laid out like the simulator, with aircraft and gauges side by side,
    // but the directory keeps the blank of the package name.
    EXPECT_TRUE(drive.Fs().IsFile("c:\\stage\\aircraft\\Road Plane\\aircraft.cfg"));
    EXPECT_TRUE(drive.Fs().IsFile("c:\\stage\\gauges\\road_gauge.gau"));
    EXPECT_FALSE(drive.HostExists("c:\\stowhold\\Props\\Road Plane"));
    EXPECT_EQ(Main().txtPackageName.Text(), "Road Plane");
}

} // namespace
} // namespace apptest
