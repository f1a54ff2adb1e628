// How an import from the simulator ends, on every road into it and into the Staging load that
// finishes it: "Done." only when nothing failed, otherwise the last word is what failed.

#include "aircraftcfg/frmMultipleCfg.h"
#include "app/Session.h"
#include "tests/app/SessionFixture.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDrive.h"
#include "transfers/frmImportStatus.h"
#include "transfers/frmMSFSImport.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace apptest {
namespace {

using testsupport::FaultyOperation;
using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;

constexpr const char* kStagingHasFiles =
    "Staging currently contains files.  Proceed?  (select 'Yes' if you are adding to a package)";
constexpr const char* kRewriteFailed = "The file c:\\stage\\aircraft.cfg could not be rewritten "
                                       "(Permission denied).  It stays as it was.";

class ImportEndingTest;

struct ImportRoad {
    const char* name;
    // Files written before the program starts (into Staging, or over the simulator's).
    std::map<std::string, std::string> files;
    // The command is started from the Stowhold view (only the toolbar offers it there).
    bool fromStowhold;
    bool toolbar;
    std::function<void(ImportEndingTest&)> faults;
    // What the user sees, in order, from the click on.
    std::function<void(ImportEndingTest&)> expected;
};

// A program whose file system can fail, with one aircraft in the simulator that the
// collection does not hold. Its texture key names a folder, so the first Staging load after
// its import rewrites its aircraft.cfg.
class ImportEndingTest : public ::testing::TestWithParam<ImportRoad> {
public:
    ImportEndingTest() {
        drive.MakeDir("c:\\app");
        drive.MakeDir("c:\\stage");
        drive.MakeDir("c:\\stowhold\\Jets");
        WriteLocationSettings(drive);
        const std::string jet = "c:\\fs2002\\aircraft\\Sim_Jet\\";
        drive.WriteFile(jet + "aircraft.cfg", "[fltsim.0]\r\ntitle=Sim Jet\r\ntexture=jet\r\n");
        drive.WriteFile(jet + "panel\\panel.cfg", "[Window00]\r\ngauge00=sim_gauge!x,1,1\r\n");
        drive.WriteFile("c:\\fs2002\\gauges\\sim_gauge.gau", "sim gauge");
    }

    mainwindow::frmStowhold& Main() { return session.MainWindow().Form(); }

    void ExpectImportWindow() {
        script.ExpectModal<transfers::frmMSFSImport>(
            "frmMSFSImport", [](transfers::frmMSFSImport& window) {
                window.lstPackages.SetListIndex(window.lstPackages.FindItem("Sim_Jet"));
                window.lstPackages.DblClick();
            });
    }
    // The report names the package as the name box proposes it.
    void ExpectReport(const std::string& name = "Sim_Jet") {
        script.ExpectModal<transfers::frmImportStatus>(
            "frmImportStatus", [name](transfers::frmImportStatus& window) {
                EXPECT_EQ(window.txtImportStatus.Text(),
                          name + " ...\r\n\r\nCrosscheck complete.  PASSED.\r\n\r\n"
                                 "Import will now continue ...");
                window.cmdOK.Click();
            });
    }
    void ExpectWarning(const std::string& text) {
        script.ExpectMessage(text, MsgButtons::OK, MsgIcon::Exclamation);
    }

    testsupport::TempDrive drive;
    testsupport::FaultyFileSystem fs{drive.Fs()};
    testsupport::ScriptedPrompter script;
    testsupport::ScriptedUi forms{script};
    platform::FixedScreen screen{19200, 14400};
    RecordingShell shell;
    app::Session session{{fs, shell, forms, script, screen, "c:\\app\\", "c:\\app\\",
                          "c:\\app\\stowhold", drive.Drives()}};
};

void PrintTo(const ImportRoad& road, std::ostream* out) {
    *out << road.name;
}

void FailRewrite(ImportEndingTest& t) {
    t.fs.FailOn(FaultyOperation::Replace, "c:\\stage\\aircraft.cfg");
}

// The view after the import reports the rewrite; so does the view after the gauge copy, which
// is where the command ends.
void ExpectRewriteFailures(ImportEndingTest& t) {
    t.ExpectImportWindow();
    t.ExpectWarning(kRewriteFailed);
    t.ExpectReport();
    t.ExpectWarning(kRewriteFailed);
}

const ImportRoad kRoads[] = {
    {"EveryStepSucceeds",
     {},
     false,
     false,
     nullptr,
     [](ImportEndingTest& t) {
         t.ExpectImportWindow();
         t.ExpectReport();
         t.script.ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None);
     }},
    {"RewriteFailsMenu", {}, false, false, FailRewrite, ExpectRewriteFailures},
    {"RewriteFailsToolbar", {}, false, true, FailRewrite, ExpectRewriteFailures},
    // The toolbar's switch to Staging is part of the command: its load's failure counts.
    {"RewriteFailsOnceInTheSwitchToStaging",
     {{"c:\\stage\\aircraft.cfg", "[fltsim.0]\r\ntitle=Old\r\ntexture=old\r\n"}},
     true,
     true,
     [](ImportEndingTest& t) { t.fs.FailOnCall(FaultyOperation::Replace, 1); },
     [](ImportEndingTest& t) {
         t.ExpectWarning(kRewriteFailed);
         t.script.ExpectMessage(kStagingHasFiles, MsgButtons::YesNo, MsgIcon::None, MsgAnswer::Yes);
         t.ExpectImportWindow();
         t.ExpectReport();
     }},
    {"GaugeCopyFails",
     {},
     false,
     false,
     [](ImportEndingTest& t) {
         t.fs.FailOn(FaultyOperation::Copy, "c:\\fs2002\\gauges\\sim_gauge.gau");
     },
     [](ImportEndingTest& t) {
         t.ExpectImportWindow();
         t.ExpectReport();
         t.ExpectWarning("The gauge file c:\\fs2002\\gauges\\sim_gauge.gau could not be copied "
                         "to c:\\stage\\gauges\\sim_gauge.gau (Permission denied).");
     }},
    // The reduction of the imported configurations cannot empty the other one's folder.
    {"AnotherConfigurationsFolderStays",
     {{"c:\\fs2002\\aircraft\\Sim_Jet\\aircraft.cfg",
       "[fltsim.0]\r\ntitle=Sim Jet\r\ntexture=\r\n[fltsim.1]\r\ntitle=Sim Jet Two\r\n"
       "texture=two\r\n"},
      {"c:\\fs2002\\aircraft\\Sim_Jet\\texture.two\\two.bmp", "texture two"}},
     false,
     false,
     [](ImportEndingTest& t) {
         t.fs.FailOn(FaultyOperation::Delete, "c:\\stage\\texture.two\\two.bmp");
     },
     [](ImportEndingTest& t) {
         t.ExpectImportWindow();
         t.script.ExpectModal<aircraftcfg::frmMultipleCfg>("frmMultipleCfg",
                                                           [](aircraftcfg::frmMultipleCfg& picker) {
                                                               picker.lstConfigs.SetListIndex(0);
                                                               picker.cmdOK.Click();
                                                           });
         t.ExpectWarning("There was a problem removing file c:\\stage\\texture.two\\two.bmp - It "
                         "may be set to READ-ONLY mode (i.e. it is on a CD) or it may still be in "
                         "use.  Check the file properties.");
         t.ExpectReport("Sim Jet");
     }},
    // A second aircraft.cfg after the import; emptying Staging leaves a file behind.
    {"StagingOfSeveralAircraftCfgNotEmptied",
     {{"c:\\stage\\old\\aircraft.cfg", "[fltsim.0]\r\ntitle=Old\r\n"},
      {"c:\\stage\\old\\old.air", "old air"}},
     false,
     false,
     [](ImportEndingTest& t) { t.fs.FailOn(FaultyOperation::Delete, "c:\\stage\\old\\old.air"); },
     [](ImportEndingTest& t) {
         t.script.ExpectMessage(kStagingHasFiles, MsgButtons::YesNo, MsgIcon::None, MsgAnswer::Yes);
         t.ExpectImportWindow();
         t.script.ExpectMessage(
             "More than one aircraft configuration file (aircraft.cfg) was detected in the "
             "Staging Directory.  Stowhold Manager can only handle one aircraft configuration "
             "file at a time.  Please remove the components for the other aircraft from the "
             "Staging directory so that only one is left and hit 'OK' to continue.  For your "
             "convenience a Minimized Windows Explorer session has been opened to the Staging "
             "directory.",
             MsgButtons::OKCancel, MsgIcon::None, MsgAnswer::Cancel);
         t.script.ExpectMessage("Stowhold Manager cannot handle more than one aircraft.cfg in "
                                "the Staging directory.  Would you like to remove all files "
                                "from the Staging directory?",
                                MsgButtons::YesNo, MsgIcon::None, MsgAnswer::Yes);
         t.ExpectWarning("There was a problem removing file c:\\stage\\old\\old.air - It may be "
                         "set to READ-ONLY mode (i.e. it is on a CD) or it may still be in use.  "
                         "Check the file properties.");
         t.ExpectWarning("There was a problem removing a directory.  The directory or files "
                         "contained in it may be set to READ ONLY mode (i.e. they're on a CD "
                         "ROM).");
     }},
};

TEST_P(ImportEndingTest, EndsWithDoneOnlyWhenNothingFailed) {
    const ImportRoad& road = GetParam();
    for (const auto& [path, content] : road.files) {
        drive.WriteFile(path, content);
    }
    session.Start();
    session.Splash().Timer1.Tick();
    if (!road.fromStowhold) {
        Main().cmdGoToStaging.Click();
    }
    if (road.faults) {
        road.faults(*this);
    }
    road.expected(*this);
    if (road.toolbar) {
        Main().Toolbar1.ButtonClick(Main().Toolbar1.FindButton("ImportFromMSFS"));
    } else {
        Main().mnuImportFromMSFS.Click();
    }
    script.VerifyDone();
    EXPECT_FALSE(session.MainWindow().gStowholdMode);
}

INSTANTIATE_TEST_SUITE_P(Roads, ImportEndingTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<ImportRoad>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace apptest
