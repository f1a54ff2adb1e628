/*
 * Drives the profile list and its editor as two nested modal windows, then ends the program and
 * checks the profile in use and the text of sx.ini. The handler of each window is registered
 * before the click that opens it, because that click goes on only when the window is closed.
 */
#include "settings/frmLocationProfileModify.h"
#include "settings/frmLocationProfiles.h"
#include "tests/app/SessionFixture.h"
#include "ui/ProgramEnded.h"

namespace apptest {
namespace {

class LocationProfilesMenuTest : public SessionFixture {};

// A profile added from the File menu reaches sx.ini when the program ends; the main window
// keeps the profile in use.
TEST_F(LocationProfilesMenuTest, FileMenuOpensTheProfileListAndTheAddedProfileIsSaved) {
    MakeLocations();
    drive.MakeDir("c:\\stage2");
    WriteSettings();
    StartProgram();
    script.ExpectModal<settings::frmLocationProfiles>(
        "frmLocationProfiles", [this](settings::frmLocationProfiles& list) {
            // The editor is expected from inside the list's handler, so it opens while the list is
            // still up. Its accepted name is already in row 3 when the list is read.
            script.ExpectModal<settings::frmLocationProfileModify>(
                "frmLocationProfileModify", [](settings::frmLocationProfileModify& editor) {
                    editor.txtProfileName.SetText("Laptop");
                    editor.txtStagingDir.SetText("c:\\stage2");
                    editor.txtStowholdDir.SetText("c:\\stowhold");
                    editor.txtMSFSDir.SetText("c:\\fs2002");
                    editor.cmdAccept.Click();
                });
            list.cmdModifyProfile(3).Click();
            EXPECT_EQ(list.txtLocationProfile(3).Text(), "Laptop");
            list.OKButton.Click();
        });
    Main().mnuLocationProfiles.Click();
    // Filling row 3 does not switch profiles: index 0 stays in use and Staging stays c:\stage\,
    // not c:\stage2\.
    EXPECT_EQ(session.Settings().State().gCurrentProfile, 0);
    EXPECT_EQ(session.Packages().GetLocations().gStagingDir, "c:\\stage\\");

    // Exit leaves by an exception, so sx.ini can be read only after it is caught here.
    EXPECT_THROW(Main().mnuExit.Click(), ui::ProgramEnded);
    const std::string ini = drive.ReadFile(std::string(kAppDir) + "sx.ini");
    // Directories typed without a final backslash are stored with one: c:\stage2 becomes
    // c:\stage2\. The search is for one unbroken text, so the order of the keys counts too.
    EXPECT_NE(ini.find("ALTLOCATION3=Laptop\r\nALTSTAGINGDIR3=c:\\stage2\\\r\n"
                       "ALTSTOWHOLDDIR3=c:\\stowhold\\\r\nALTMSFSDIR3=c:\\fs2002\\\r\n"),
              std::string::npos);
    EXPECT_NE(ini.find("LOCATIONLAST=0\r\n"), std::string::npos);
}

} // namespace
} // namespace apptest
