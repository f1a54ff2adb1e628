/*
 * Tests the Rename command from the main window down to the drive: the folder name, the title
 * lines in aircraft.cfg and the package shown afterwards. The steps for the rename window are
 * scripted before the command, because they run while that modal window is open and must close it
 * by an accepted name or by Cancel. The fixture only prepares the drive, and each test starts the
 * program itself once its own files are in place.
 */
#include "aircraftcfg/frmRename.h"
#include "tests/app/SessionFixture.h"

namespace aircraftcfgtest {
namespace {

using aircraftcfg::frmRename;
using ui::MsgButtons;
using ui::MsgIcon;

// Shared by the failures to process aircraft.cfg, whether the file is too long or has disappeared.
constexpr const char* kRenameProblem =
    "A problem occurred during the rename process.  The file or directories involved may be set "
    "to READ ONLY mode (i.e. they're on a CD ROM).";
constexpr const char* kPlaneCfg = "c:\\stowhold\\Props\\My Plane\\aircraft.cfg";

// The category Props holds My Plane (two configurations), Base, and Panel Only without an
// aircraft.cfg.
class RenameTest : public apptest::SessionFixture {
protected:
    // The second section of My Plane is indented and spells its key "Title", so a rename has to
    // find titles regardless of leading spaces and case. The program is not started here, which
    // lets a test replace files first.
    RenameTest() {
        MakeLocations();
        drive.WriteFile(kPlaneCfg, "[fltsim.0]\r\ntitle=My Plane\r\n  [fltsim.1]\r\n"
                                   "  Title=Other\r\n\r\nmodel=\r\n");
        drive.WriteFile("c:\\stowhold\\Props\\Base\\aircraft.cfg", "[fltsim.0]\r\ntitle=Base\r\n");
        drive.WriteFile("c:\\stowhold\\Props\\Panel Only\\panel\\panel.cfg", "[Window00]\r\n");
        WriteSettings();
    }

    // Returns when the command is over, so the checks after it see the final state of the drive.
    void Run(const std::string& package) {
        std::string entry = package;
        ASSERT_TRUE(session.MainWindow().SelectPackageByName(entry)) << package;
        session.MainWindow().RunStowholdCommand(mainwindow::StowholdCommand::Rename);
    }

    // The steps may set further expectations themselves, such as a warning raised by a click on
    // Accept inside the open window.
    void ExpectRename(std::function<void(frmRename&)> steps) {
        script.ExpectModal<frmRename>("frmRename", std::move(steps));
    }

    void ExpectWarning(const std::string& text) {
        script.ExpectMessage(text, MsgButtons::OK, MsgIcon::Exclamation);
    }

    bool Exists(const char* path) { return drive.HostExists(path); }
};

// Changes folder and title in one go. In the folder name the slash and the dot become underscores
// and double quotes become single ones, so My/Plane.B "x" ends up as My_Plane_B 'x'.
TEST_F(RenameTest, BothNamesChangeTheTitleWithTheFolderCleaned) {
    StartProgram();
    ExpectRename([](frmRename& f) {
        EXPECT_EQ(f.txtRenamePackageName.Text(), "My Plane");
        // Several configurations are read as one mark, shown as it is.
        EXPECT_EQ(f.txtRenameAircraftTitle.Text(), "MULTI");
        EXPECT_TRUE(f.txtRenameAircraftTitle.Enabled());
        f.txtRenamePackageName.SetText("My/Plane.B \"x\"");
        f.txtRenameAircraftTitle.SetText("Jet  ");
        f.cmdAccept.Click();
    });
    Run("My Plane");

    EXPECT_FALSE(Exists("c:\\stowhold\\Props\\My Plane"));
    // Both sections receive the same title, with its trailing spaces kept. The second header and
    // title lose their leading spaces, while the blank line and the model line stay.
    EXPECT_EQ(drive.ReadFile("c:\\stowhold\\Props\\My_Plane_B 'x'\\aircraft.cfg"),
              "[fltsim.0]\r\ntitle=Jet  \r\n[fltsim.1]\r\ntitle=Jet  \r\n\r\nmodel=\r\n");
}

// The byte E9 in the file appears in the window as the UTF-8 pair C3 A9. Tabs around the key and
// the value are not part of the title, and the replaced line is written without them.
TEST_F(RenameTest, ATitleWrittenWithTabsIsShownAndReplacedAndOtherLinesKeepTheirTabs) {
    drive.WriteFile("c:\\stowhold\\Props\\Base\\aircraft.cfg",
                    "[fltsim.0]\r\n\ttitle\t= Base Caf\xE9\t\r\n\tatc_id=N1\r\n");
    StartProgram();
    ExpectRename([](frmRename& f) {
        EXPECT_EQ(f.txtRenameAircraftTitle.Text(), "Base Caf\xC3\xA9");
        f.txtRenameAircraftTitle.SetText("New Base");
        f.cmdAccept.Click();
    });
    Run("Base");
    EXPECT_EQ(drive.ReadFile("c:\\stowhold\\Props\\Base\\aircraft.cfg"),
              "[fltsim.0]\r\ntitle=New Base\r\n\tatc_id=N1\r\n");
}

// Trailing spaces do not count as a change. If they did, "MULTI " would be taken for a new title
// and written over both real ones.
TEST_F(RenameTest, UnchangedNamesTouchNothing) {
    StartProgram();
    const std::string before = drive.ReadFile(kPlaneCfg);
    ExpectRename([](frmRename& f) {
        f.txtRenamePackageName.SetText("My Plane  ");
        f.txtRenameAircraftTitle.SetText("MULTI ");
        f.cmdAccept.Click();
    });
    Run("My Plane");
    EXPECT_EQ(drive.ReadFile(kPlaneCfg), before);
}

TEST_F(RenameTest, RefusedNamesKeepTheWindowOpen) {
    StartProgram();
    ExpectRename([this](frmRename& f) {
        // The last two columns hold what the boxes show after the refusal. A name or title with a
        // leading space is cleared, and the other box keeps its text.
        const struct {
            const char* name;
            const char* title;
            const char* message;
            const char* nameAfter;
            const char* titleAfter;
        } cases[] = {
            {"", "T", "You must enter a package name.", "", "T"},
            {" P", "T", "Invalid package Name.", "", "T"},
            {"P", "", "You must enter an aircraft name.", "P", ""},
            {"P", " T", "Invalid aircraft name.", "P", ""},
        };
        // All rows use the same open window, so both boxes are set anew each time and a refusal
        // must not unload it.
        for (const auto& c : cases) {
            f.txtRenamePackageName.SetText(c.name);
            f.txtRenameAircraftTitle.SetText(c.title);
            ExpectWarning(c.message);
            f.cmdAccept.Click();
            EXPECT_TRUE(f.IsLoaded()) << c.message;
            EXPECT_EQ(f.txtRenamePackageName.Text(), c.nameAfter);
            EXPECT_EQ(f.txtRenameAircraftTitle.Text(), c.titleAfter);
        }
        // The existing folder is Base, so the comparison ignores case. Unlike an invalid name, a
        // name already taken stays in the box for editing.
        f.txtRenamePackageName.SetText("base");
        f.txtRenameAircraftTitle.SetText("MULTI");
        ExpectWarning("Package name already exists in Props.  Please use another name.");
        f.cmdAccept.Click();
        EXPECT_TRUE(f.IsLoaded());
        EXPECT_EQ(f.txtRenamePackageName.Text(), "base");
        // Every attempt was refused, so Cancel is needed to close the window and let Run return.
        f.cmdCancel.Click();
    });
    Run("My Plane");
    EXPECT_TRUE(Exists(kPlaneCfg));
}

// The title is changed along with each refused name. Were it written before the name is checked,
// aircraft.cfg would be altered although the rename was turned down.
TEST_F(RenameTest, ARefusedNewNameLeavesTheTitleUnwritten) {
    StartProgram();
    const std::string before = drive.ReadFile(kPlaneCfg);
    ExpectRename([this](frmRename& f) {
        // Device names are recognised in any mix of case and with a trailing space, as "Con" and
        // "lpt1 " show.
        const std::pair<const char*, const char*> refusals[] = {
            {"base", "Package name already exists in Props.  Please use another name."},
            {"Con", "This name is reserved by Windows for a device and cannot be used for a "
                    "package.  Please use another name."},
            {"lpt1 ", "This name is reserved by Windows for a device and cannot be used for a "
                      "package.  Please use another name."},
        };
        for (auto [name, message] : refusals) {
            f.txtRenamePackageName.SetText(name);
            f.txtRenameAircraftTitle.SetText("New Title");
            ExpectWarning(message);
            f.cmdAccept.Click();
            EXPECT_TRUE(f.IsLoaded()) << name;
        }
        f.cmdCancel.Click();
    });
    Run("My Plane");
    EXPECT_EQ(drive.ReadFile(kPlaneCfg), before);
    EXPECT_EQ(Main().cboPackageName.Text(), "My Plane");
}

// The list is sorted anew after a rename; the renamed package stays the one shown.
TEST_F(RenameTest, TheRenamedPackageIsShownAfterwardsAlsoWhenOnlyItsCaseChanged) {
    StartProgram();
    // Zulu moves Base from the front of the sorted list to its end, so keeping the old list
    // position would show another package. The second row changes only capitals, and its title is
    // MULTI because My Plane has two configurations.
    const struct {
        const char* package;
        const char* typed;
        const char* folder;
        const char* title;
    } renames[] = {
        {"Base", "Zulu", "c:\\stowhold\\Props\\Zulu", "Base"},
        {"My Plane", "my plane", "c:\\stowhold\\Props\\my plane", "MULTI"},
    };
    for (const auto& r : renames) {
        // Capturing the row by reference is sound because the steps run within Run, in the same
        // pass of the loop. The title is left alone, so only the folder changes.
        ExpectRename([&r](frmRename& f) {
            f.txtRenamePackageName.SetText(r.typed);
            f.cmdAccept.Click();
        });
        Run(r.package);
        EXPECT_TRUE(Exists(r.folder)) << r.typed;
        // This holds for the change of case too, so the check tells "My Plane" from "my plane".
        EXPECT_FALSE(Exists((std::string("c:\\stowhold\\Props\\") + r.package).c_str())) << r.typed;
        EXPECT_EQ(Main().cboPackageName.Text(), r.typed);
        EXPECT_EQ(Main().lblAircraftName2.Caption(), r.title) << r.typed;
    }
}

// Without an aircraft.cfg there is no title to edit, so its box and label are disabled. The empty
// title, refused for other packages, must not stop the rename here.
TEST_F(RenameTest, APackageWithoutTitleOnlyChangesItsFolder) {
    StartProgram();
    ExpectRename([](frmRename& f) {
        EXPECT_FALSE(f.txtRenameAircraftTitle.Enabled());
        EXPECT_FALSE(f.lblRenameAircraftTitle.Enabled());
        EXPECT_EQ(f.txtRenameAircraftTitle.Text(), "");
        f.txtRenamePackageName.SetText("Panel Two");
        f.cmdAccept.Click();
    });
    Run("Panel Only");
    EXPECT_TRUE(Exists("c:\\stowhold\\Props\\Panel Two\\panel\\panel.cfg"));
}

TEST_F(RenameTest, ATooLongOrMissingAircraftCfgIsReportedAndKeepsTheFolder) {
    std::string longCfg = "[fltsim.0]\r\ntitle=My Plane\r\n";
    // Adds 2000 lines of 5 bytes to the 28 bytes above, 10028 bytes in all, which is more than the
    // rename accepts.
    for (int i = 0; i < 2000; ++i) {
        longCfg += "k=v\r\n";
    }
    drive.WriteFile(kPlaneCfg, longCfg);
    StartProgram();
    ExpectRename([this](frmRename& f) {
        f.txtRenamePackageName.SetText("Renamed");
        f.txtRenameAircraftTitle.SetText("New");
        ExpectWarning(kRenameProblem);
        f.cmdAccept.Click();
        EXPECT_TRUE(f.IsLoaded());
        // The file is deleted behind the open window, so the second click meets a missing file
        // instead of a long one and must give the same warning.
        std::filesystem::remove(drive.HostPath(kPlaneCfg));
        ExpectWarning(kRenameProblem);
        f.cmdAccept.Click();
        f.cmdCancel.Click();
    });
    Run("My Plane");
    // A title that cannot be written stops the rename before the folder is touched.
    EXPECT_TRUE(Exists("c:\\stowhold\\Props\\My Plane"));
    EXPECT_FALSE(Exists("c:\\stowhold\\Props\\Renamed"));
}

// No rename window is scripted, because both refusals come before it would open.
TEST_F(RenameTest, TheDispatcherRefusesAnInstalledOrAliasedPackage) {
    drive.MakeDir("c:\\fs2002\\aircraft\\My_Plane");
    // Base takes its sound from Panel Only, and renaming that folder would break the path in the
    // alias. The reference alone is enough for the refusal, as Panel Only has no sound folder.
    drive.WriteFile("c:\\stowhold\\Props\\Base\\sound\\sound.cfg",
                    "[fltsim]\r\nalias=Panel Only\\sound\r\n");
    StartProgram();
    ExpectWarning("Sorry, no renaming allowed while package is installed in MSFS.  Remove package "
                  "from MSFS first.");
    Run("My Plane");
    script.ExpectMessage("Cannot rename.  The sound configuration in this package is used (via "
                         "alias) by an aircraft(s) in the Stowhold as shown.",
                         MsgButtons::OK, MsgIcon::Information);
    Run("Panel Only");
}

} // namespace
} // namespace aircraftcfgtest
