#include "aircraftcfg/frmRename.h"
#include "mainwindow/CommandTexts.h"
#include "store/StoreQueries.h"
#include "tests/app/SessionFixture.h"

namespace aircraftcfgtest {
namespace {

using aircraftcfg::frmRename;
using ui::MsgButtons;
using ui::MsgIcon;

constexpr int kRename = 3;
constexpr const char* kPlaneCfg = "c:\\stowhold\\Props\\My Plane\\aircraft.cfg";

// The category Props holds My Plane (two configurations), Base, and Panel Only without an
// aircraft.cfg.
class RenameTest : public apptest::SessionFixture {
protected:
    RenameTest() {
        MakeLocations();
        drive.WriteFile(kPlaneCfg, "[fltsim.0]\r\ntitle=My Plane\r\n  [fltsim.1]\r\n"
                                   "  Title=Other\r\n\r\nmodel=\r\n");
        drive.WriteFile("c:\\stowhold\\Props\\Base\\aircraft.cfg", "[fltsim.0]\r\ntitle=Base\r\n");
        drive.WriteFile("c:\\stowhold\\Props\\Panel Only\\panel\\panel.cfg", "[Window00]\r\n");
        WriteSettings();
    }

    void Run(const std::string& package) {
        std::string entry = package;
        ASSERT_TRUE(session.MainWindow().SelectPackageByName(entry)) << package;
        session.MainWindow().gCommand = kRename;
        session.MainWindow().RunStowholdCommand();
    }

    void ExpectRename(std::function<void(frmRename&)> steps) {
        script.ExpectModal<frmRename>("frmRename", std::move(steps));
    }

    void ExpectWarning(const std::string& text) {
        script.ExpectMessage(text, MsgButtons::OK, MsgIcon::Exclamation);
    }

    bool Exists(const char* path) { return drive.HostExists(path); }
};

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
    EXPECT_EQ(drive.ReadFile("c:\\stowhold\\Props\\My_Plane_B 'x'\\aircraft.cfg"),
              "[fltsim.0]\r\ntitle=Jet  \r\n[fltsim.1]\r\ntitle=Jet  \r\n\r\nmodel=\r\n");
}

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
        const struct {
            const char* name;
            const char* title;
            const char* message;
            const char* nameAfter;
            const char* titleAfter;
        } cases[] = {
            {"", "T", aircraftcfg::kEnterPackageNameMessage, "", "T"},
            {" P", "T", aircraftcfg::kInvalidPackageNameMessage, "", "T"},
            {"P", "", aircraftcfg::kEnterAircraftNameMessage, "P", ""},
            {"P", " T", aircraftcfg::kInvalidAircraftNameMessage, "P", ""},
        };
        for (const auto& c : cases) {
            f.txtRenamePackageName.SetText(c.name);
            f.txtRenameAircraftTitle.SetText(c.title);
            ExpectWarning(c.message);
            f.cmdAccept.Click();
            EXPECT_TRUE(f.IsLoaded()) << c.message;
            EXPECT_EQ(f.txtRenamePackageName.Text(), c.nameAfter);
            EXPECT_EQ(f.txtRenameAircraftTitle.Text(), c.titleAfter);
        }
        f.txtRenamePackageName.SetText("base");
        f.txtRenameAircraftTitle.SetText("MULTI");
        ExpectWarning(store::PackageNameExistsMessage("Props"));
        f.cmdAccept.Click();
        EXPECT_TRUE(f.IsLoaded());
        EXPECT_EQ(f.txtRenamePackageName.Text(), "base");
        f.cmdCancel.Click();
    });
    Run("My Plane");
    EXPECT_TRUE(Exists(kPlaneCfg));
}

TEST_F(RenameTest, ARefusedNewNameLeavesTheTitleUnwritten) {
    StartProgram();
    const std::string before = drive.ReadFile(kPlaneCfg);
    ExpectRename([this](frmRename& f) {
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
        ExpectRename([&r](frmRename& f) {
            f.txtRenamePackageName.SetText(r.typed);
            f.cmdAccept.Click();
        });
        Run(r.package);
        EXPECT_TRUE(Exists(r.folder)) << r.typed;
        EXPECT_FALSE(Exists((std::string("c:\\stowhold\\Props\\") + r.package).c_str())) << r.typed;
        EXPECT_EQ(Main().cboPackageName.Text(), r.typed);
        EXPECT_EQ(Main().lblAircraftName2.Caption(), r.title) << r.typed;
    }
}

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
    for (int i = 0; i < 2000; ++i) {
        longCfg += "k=v\r\n";
    }
    drive.WriteFile(kPlaneCfg, longCfg);
    StartProgram();
    ExpectRename([this](frmRename& f) {
        f.txtRenamePackageName.SetText("Renamed");
        f.txtRenameAircraftTitle.SetText("New");
        ExpectWarning(aircraftcfg::kRenameProblemMessage);
        f.cmdAccept.Click();
        EXPECT_TRUE(f.IsLoaded());
        std::filesystem::remove(drive.HostPath(kPlaneCfg));
        ExpectWarning(aircraftcfg::kRenameProblemMessage);
        f.cmdAccept.Click();
        f.cmdCancel.Click();
    });
    Run("My Plane");
    EXPECT_TRUE(Exists("c:\\stowhold\\Props\\My Plane"));
    EXPECT_FALSE(Exists("c:\\stowhold\\Props\\Renamed"));
}

TEST_F(RenameTest, TheDispatcherRefusesAnInstalledOrAliasedPackage) {
    drive.MakeDir("c:\\fs2002\\aircraft\\My_Plane");
    drive.WriteFile("c:\\stowhold\\Props\\Base\\sound\\sound.cfg",
                    "[fltsim]\r\nalias=Panel Only\\sound\r\n");
    StartProgram();
    ExpectWarning(mainwindow::kRenameWhileInstalled);
    Run("My Plane");
    script.ExpectMessage(mainwindow::kSoundUsedNoRename, MsgButtons::OK, MsgIcon::Information);
    Run("Panel Only");
}

} // namespace
} // namespace aircraftcfgtest
