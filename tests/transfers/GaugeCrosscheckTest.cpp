/*
 * Tests how the gauge crosscheck reads a panel.cfg, looks for the gauges it names below
 * c:\msfs\gauges and splits them into a list to copy and a text of missing ones. The base fixture
 * runs it on a temporary drive behind a file system that can be told to fail. Two derived fixtures
 * script the report window of an installation and of an import, and a report must be scripted
 * before the call that shows it. The import tests go on to the copy of the found gauges into
 * Staging.
 */
#include "transfers/GaugeCrosscheck.h"

#include "tests/support/ScriptedUi.h"
#include "tests/transfers/StagingCleanupFixture.h"

#include <vector>

namespace transferstest {
namespace {

using Paths = std::vector<std::string>;
using testsupport::FaultyOperation;

constexpr ui::Rgb kBlack{0, 0, 0};
constexpr ui::Rgb kGreen{0, 255, 0};
constexpr ui::Rgb kYellow{255, 255, 0};

// Members are built in the order of declaration and later ones take earlier ones, so drive has to
// stay first and crosscheck last. The lambdas read the two package names when they are called, not
// when the fixture is built.
class GaugeCrosscheckTest : public ::testing::Test {
protected:
    // Returns the crosscheck's text: empty when no gauge is missing, one "name.gau" line for each
    // missing gauge, or kPanelNoGauges when the panel has no gauge line.
    std::string Crosscheck(const std::string& panelCfg) {
        drive.WriteFile("c:\\pkg\\panel.cfg", panelCfg);
        return crosscheck.CrosscheckPanelGauges("c:\\pkg\\panel.cfg");
    }
    // The list belongs to the crosscheck's state, so it shows the result of the latest run.
    const Paths& ToCopy() { return crosscheck.State().gGaugesToCopy; }

    testsupport::TempDrive drive;
    testsupport::FaultyFileSystem fs{drive.Fs()};
    testsupport::ScriptedPrompter prompter;
    testsupport::ScriptedUi forms{prompter};
    StagingStoreRig rig{fs, prompter};
    std::string selectedPackage = "Big Jet";
    std::string stagingPackage = "Imported Jet";
    std::vector<std::string> centered;
    transfers::GaugeCrosscheck crosscheck{
        {fs, forms, prompter, rig.packages, [this] { return selectedPackage; },
         [this] { return stagingPackage; },
         [this](ui::Form& form) { centered.push_back(form.Name()); }}};
};

// Cessna is named twice in different case and exists as .cab and .gau, yet gives one entry, the
// .gau. The radio is found one directory down, and only.cab is taken because no only.gau exists.
// The commented line for "missing" is not reported. The paths come back in lower case whatever the
// case on disk.
TEST_F(GaugeCrosscheckTest, FindsEachGaugeOnceGauBeforeCabAndInSubdirectories) {
    drive.WriteFile("c:\\msfs\\gauges\\Cessna.cab", "cab");
    drive.WriteFile("c:\\msfs\\gauges\\cessna.gau", "gau");
    drive.WriteFile("c:\\msfs\\gauges\\Radios\\Bendix_King_Radio.gau", "gau");
    drive.WriteFile("c:\\msfs\\gauges\\only.cab", "cab");

    EXPECT_EQ(Crosscheck("[Window00]\r\n"
                         "gauge00=Cessna!Airspeed, 10,20\r\n"
                         "gauge01=cessna!Altimeter, 30,20\r\n"
                         "  gauge02=bendix_king_radio,10,200\r\n"
                         "gauge03=only!x\r\n"
                         "//gauge04=missing!x\r\n"),
              "");
    EXPECT_EQ(ToCopy(), (Paths{"c:\\msfs\\gauges\\cessna.gau",
                               "c:\\msfs\\gauges\\radios\\bendix_king_radio.gau",
                               "c:\\msfs\\gauges\\only.cab"}));
}

// Names must match as a whole. "abc" is listed although "xabcx" already contains it, and "resent"
// is missing although it is part of "present". "Radio.cab_only" still gets ".gau" appended, since
// ".cab" inside a name is no extension. The missing names keep the order in which the panel first
// uses them.
TEST_F(GaugeCrosscheckTest, ListsEachMissingGaugeOnceByItsExactName) {
    drive.WriteFile("c:\\msfs\\gauges\\present.gau", "gau");
    drive.WriteFile("c:\\msfs\\gauges\\xpresentx.gau", "gau");

    EXPECT_EQ(Crosscheck("gauge00=xabcx!a\r\n"
                         "gauge01=abc!b\r\n"
                         "gauge02=xabcx!c\r\n"
                         "gauge03=present!d\r\n"
                         "gauge04=Radio.cab_only,1,1\r\n"
                         "gauge05=resent\r\n"),
              "xabcx.gau\r\nabc.gau\r\nradio.cab_only.gau\r\nresent.gau\r\n");
    EXPECT_EQ(ToCopy(), Paths{"c:\\msfs\\gauges\\present.gau"});
}

// The two results differ on purpose: a panel with no gauge line at all gives kPanelNoGauges,
// whereas gauge lines with blank names count as a completed check with nothing missing.
TEST_F(GaugeCrosscheckTest, APanelWithoutGaugeLinesIsBypassedAndAnEmptyNameIgnored) {
    EXPECT_EQ(Crosscheck("[fltsim]\r\nalias=big_jet\\panel\r\n"), transfers::kPanelNoGauges);
    EXPECT_EQ(Crosscheck("[Window00]\r\ngauge00=\r\ngauge01= !x\r\n"), "");
    EXPECT_TRUE(ToCopy().empty());
}

// With both limits at 2, four found and three missing gauges must still all be listed. The four
// found ones share the key gauge00, so entries are told apart by gauge name and not by key.
TEST_F(GaugeCrosscheckTest, ListsGrowBeyondTheFileAndDirectoryLimits) {
    rig.packages.State().gMaxFiles = 2;
    rig.packages.State().gDirMax = 2;
    std::string panel;
    Paths expected;
    for (const char* name : {"a", "b", "c", "d"}) {
        drive.WriteFile(std::string("c:\\msfs\\gauges\\") + name + ".gau", "gau");
        panel += std::string("gauge00=") + name + "!x\r\n";
        expected.push_back(std::string("c:\\msfs\\gauges\\") + name + ".gau");
    }

    EXPECT_EQ(Crosscheck(panel + "gauge09=e!x\r\ngauge10=f!x\r\ngauge11=g!x\r\n"),
              "e.gau\r\nf.gau\r\ng.gau\r\n");
    EXPECT_EQ(ToCopy(), expected);
}

// The crosscheck may read any panel.cfg, so it must not leave a probe result in the state of the
// package that is loaded, nor start a probe.
TEST_F(GaugeCrosscheckTest, LeavesTheLoadedPackagesCompressionProbeAlone) {
    drive.WriteFile("c:\\msfs\\gauges\\a.gau", "gau");

    Crosscheck("gauge00=a!x\r\n");

    EXPECT_EQ(rig.packages.State().gCompressProbe, store::kNotProbed);
    EXPECT_TRUE(rig.compression.probed.empty());
}

// The first run succeeds and puts a.gau in the list; only then is the read made to fail. Without
// that first run the empty list at the end would prove nothing, as it would never have been
// filled.
TEST_F(GaugeCrosscheckTest, AnUnreadablePanelCfgThrowsAndLeavesNothingToCopy) {
    drive.WriteFile("c:\\msfs\\gauges\\a.gau", "gau");
    Crosscheck("gauge00=a!x\r\n");
    fs.FailOn(FaultyOperation::Read, "c:\\pkg\\panel.cfg");

    EXPECT_THROW(crosscheck.CrosscheckPanelGauges("c:\\pkg\\panel.cfg"), platform::FileError);
    EXPECT_TRUE(ToCopy().empty());
}

// The install report of the selected package's installed panel.
class GaugeCrosscheckInstallTest : public GaugeCrosscheckTest {
protected:
    // Queues the check of the next report window. The lambda runs later, after this function has
    // returned, so it captures text and back by value. The click on OK has to come last, because a
    // form its steps leave loaded fails the test.
    void ExpectReport(const std::string& text, ui::Rgb back) {
        prompter.ExpectModal<transfers::frmInstallStatus>(
            "frmInstallStatus", [=](transfers::frmInstallStatus& form) {
                EXPECT_EQ(form.Caption(), "Gauge Crosscheck");
                EXPECT_EQ(form.txtInstallStatus.Text(), text);
                EXPECT_EQ(form.txtInstallStatus.BackColor(), back);
                EXPECT_EQ(form.txtInstallStatus.ForeColor(), kGreen);
                EXPECT_TRUE(form.txtInstallStatus.Font().bold);
                EXPECT_TRUE(form.txtInstallStatus.MultiLine());
                EXPECT_EQ(form.ScaleWidth(), 4680);
                EXPECT_EQ(form.ScaleHeight(), 3765);
                EXPECT_TRUE(form.cmdOK.IsDefault());
                form.cmdOK.Click();
            });
    }
};

// The package is called "Big Jet" but its directory is "Big_Jet", so the lookup has to allow for
// the underscore.
TEST_F(GaugeCrosscheckInstallTest, EveryGaugeFoundPassesOnABlackBox) {
    drive.WriteFile("c:\\msfs\\aircraft\\Big_Jet\\panel\\panel.cfg", "gauge00=jet!n1\r\n");
    drive.WriteFile("c:\\msfs\\gauges\\jet.gau", "gau");
    ExpectReport("Big Jet ...\r\n\r\nCrosscheck complete.  PASSED.\r\n\r\nInstallation complete.",
                 kBlack);

    crosscheck.ShowInstallStatus();

    EXPECT_EQ(centered, std::vector<std::string>{"frmInstallStatus"});
}

// Here the installed directory keeps its blank, so both spellings of the name must lead to the
// panel.
TEST_F(GaugeCrosscheckInstallTest, APanelAliasIsBypassed) {
    drive.WriteFile("c:\\msfs\\aircraft\\Big Jet\\panel\\panel.cfg",
                    "[fltsim]\r\nalias=small_jet\\panel\r\n");
    ExpectReport("Big Jet ...\r\n\r\nPanel alias used.  Crosscheck bypassed.\r\n\r\n"
                 "Installation complete.",
                 kBlack);

    crosscheck.ShowInstallStatus();
}

// jet.gau is used by two lines but listed once. A missing gauge changes the background to yellow
// and the closing line to one with a warning.
TEST_F(GaugeCrosscheckInstallTest, MissingGaugesAreListedOnAYellowBox) {
    drive.WriteFile("c:\\msfs\\aircraft\\Big_Jet\\panel\\panel.cfg",
                    "gauge00=jet!n1\r\ngauge01=fms!cdu\r\ngauge02=jet!n2\r\n");
    ExpectReport("Big Jet ...\r\n\r\n"
                 "Possible problem ...\r\n"
                 "\r\n"
                 "This package uses the following gauge files\r\n"
                 "which aren't currently installed in MSFS.\r\n"
                 "Please install the package(s) which contains\r\n"
                 "these gauge files or they will not be\r\n"
                 "visible when panel is loaded in MSFS ...\r\n"
                 "\r\n"
                 "jet.gau\r\n"
                 "fms.gau\r\n"
                 "\r\n"
                 "Installation complete with warning.",
                 kYellow);

    crosscheck.ShowInstallStatus();

    // The next showing starts on black again.
    drive.WriteFile("c:\\msfs\\gauges\\jet.gau", "gau");
    // With both files in place the second report must pass, which also shows that the missing
    // names of the first one are not carried over.
    drive.WriteFile("c:\\msfs\\gauges\\fms.gau", "gau");
    ExpectReport("Big Jet ...\r\n\r\nCrosscheck complete.  PASSED.\r\n\r\nInstallation complete.",
                 kBlack);
    crosscheck.ShowInstallStatus();
}

// The read error becomes part of the report instead of leaving ShowInstallStatus as an exception,
// and the box turns yellow because the gauges remain unchecked.
TEST_F(GaugeCrosscheckInstallTest, AnUnreadablePanelIsAWarningNotACrash) {
    drive.WriteFile("c:\\msfs\\aircraft\\Big_Jet\\panel\\panel.cfg", "gauge00=jet!n1\r\n");
    fs.FailOn(FaultyOperation::Read, "c:\\msfs\\aircraft\\Big_Jet\\panel\\panel.cfg");
    ExpectReport("Big Jet ...\r\n\r\nThe panel file c:\\msfs\\aircraft\\Big_Jet\\panel\\panel.cfg "
                 "cannot be read (Permission denied).  Crosscheck not done.\r\n\r\n"
                 "Installation complete with warning.",
                 kYellow);

    crosscheck.ShowInstallStatus();
}

// The import: crosscheck of the panel that arrived in Staging, then the gauge copy.
class GaugeCrosscheckImportTest : public GaugeCrosscheckTest {
protected:
    // Puts the state where a finished import leaves it: gauges still to be copied, and the Staging
    // view on show. CopyCrosscheckGauges is expected to clear the flag.
    GaugeCrosscheckImportTest() {
        crosscheck.State().gImportGaugesPending = true;
        rig.mainWindow.stagingView = true;
    }
    // Works like the helper of the installation tests but for the import's own window, which has a
    // different text box and size.
    void ExpectReport(const std::string& text, ui::Rgb back) {
        prompter.ExpectModal<transfers::frmImportStatus>(
            "frmImportStatus", [=](transfers::frmImportStatus& form) {
                EXPECT_EQ(form.Caption(), "Gauge Crosscheck");
                EXPECT_EQ(form.txtImportStatus.Text(), text);
                EXPECT_EQ(form.txtImportStatus.BackColor(), back);
                EXPECT_EQ(form.ScaleWidth(), 4710);
                EXPECT_EQ(form.ScaleHeight(), 3750);
                form.cmdOK.Click();
            });
    }
};

// Jet.gau is copied, radio.gau is found in a sub-directory but lands directly in gauges, and
// fms.gau is only reported. The staged Radio.gau is overwritten although its case differs, and it
// keeps its name on disk.
TEST_F(GaugeCrosscheckImportTest, CopiesTheGaugesFoundIntoStagingAndWarnsOfTheMissingOnes) {
    drive.WriteFile("c:\\staging\\Jet.air", "air");
    drive.WriteFile("c:\\staging\\panel\\Panel.cfg",
                    "[Window00]\r\nfile=jet_panel.bmp\r\ngauge00=Jet!n1\r\ngauge01=fms!cdu\r\n"
                    "gauge02=radio,1,1\r\n");
    drive.WriteFile("c:\\staging\\gauges\\Radio.gau", "old radio");
    drive.WriteFile("c:\\msfs\\gauges\\Jet.gau", "jet gauge");
    drive.WriteFile("c:\\msfs\\gauges\\avionics\\radio.gau", "new radio");
    ExpectReport("Imported Jet ...\r\n\r\n"
                 "Possible problem ...\r\n"
                 "\r\n"
                 "This package uses the following gauge files\r\n"
                 "which aren't currently installed in MSFS\r\n"
                 "and therefore will not be imported ...\r\n"
                 "\r\n"
                 "fms.gau\r\n"
                 "\r\n"
                 "Import will now continue despite warning\r\n"
                 "but it is recommended that you redo import\r\n"
                 "once all needed gauges are installed in\r\n"
                 "MSFS.",
                 kYellow);

    // Missing gauges are a warning and not a failure, so the result is true.
    EXPECT_TRUE(crosscheck.CopyCrosscheckGauges());

    EXPECT_FALSE(crosscheck.State().gImportGaugesPending);
    EXPECT_EQ(crosscheck.State().gPanelCfgPath, "c:\\staging\\panel\\panel.cfg");
    // ReadFile does not ignore case, so this also proves that the copy was created under the
    // lower-case name.
    EXPECT_EQ(drive.ReadFile("c:\\staging\\gauges\\jet.gau"), "jet gauge");
    EXPECT_EQ(drive.ReadFile("c:\\staging\\gauges\\Radio.gau"), "new radio");
    // The panel.cfg was read again by the package's readers.
    EXPECT_EQ(rig.packages.ReadResults().gPanelBitmaps(1), "jet_panel.bmp");
}

// Staging has no gauges directory at the start, so the copy has to create it before it can place
// jet.gau.
TEST_F(GaugeCrosscheckImportTest, APassedImportMakesTheGaugesDirectory) {
    drive.WriteFile("c:\\staging\\panel\\panel.cfg", "gauge00=jet!n1\r\n");
    drive.WriteFile("c:\\msfs\\gauges\\jet.gau", "jet gauge");
    ExpectReport("Imported Jet ...\r\n\r\nCrosscheck complete.  PASSED.\r\n\r\n"
                 "Import will now continue ...",
                 kBlack);

    EXPECT_TRUE(crosscheck.CopyCrosscheckGauges());

    EXPECT_EQ(drive.ReadFile("c:\\staging\\gauges\\jet.gau"), "jet gauge");
}

// The crosscheck of the installed panel first leaves jet.gau in the list. Staging has no
// panel.cfg, so the import must not copy that leftover. It shows no report, still clears the
// pending flag and returns true.
TEST_F(GaugeCrosscheckImportTest, WithoutPanelCfgNothingIsCheckedOrCopied) {
    drive.WriteFile("c:\\msfs\\aircraft\\Big_Jet\\panel\\panel.cfg", "gauge00=jet!n1\r\n");
    drive.WriteFile("c:\\msfs\\gauges\\jet.gau", "jet gauge");
    drive.WriteFile("c:\\staging\\Jet.air", "air");
    prompter.ExpectModal<transfers::frmInstallStatus>(
        "frmInstallStatus", [](transfers::frmInstallStatus& form) { form.cmdOK.Click(); });
    crosscheck.ShowInstallStatus();
    // Guards the premise: with an empty list the checks below would pass without testing anything.
    ASSERT_FALSE(crosscheck.State().gGaugesToCopy.empty());

    EXPECT_TRUE(crosscheck.CopyCrosscheckGauges());

    EXPECT_FALSE(crosscheck.State().gImportGaugesPending);
    EXPECT_EQ(crosscheck.State().gPanelCfgPath, "");
    EXPECT_FALSE(drive.HostExists("c:\\staging\\gauges"));
}

// The report still says PASSED, because the check only needs the file to be found. The fault comes
// with the copy of a.gau, whose message follows the report; b.gau is copied all the same and the
// result is false.
TEST_F(GaugeCrosscheckImportTest,
       AGaugeThatCannotBeCopiedIsReportedTheOthersCopiedAndTheCopyFails) {
    drive.WriteFile("c:\\staging\\panel\\panel.cfg", "gauge00=a!x\r\ngauge01=b!x\r\n");
    drive.WriteFile("c:\\msfs\\gauges\\a.gau", "a");
    drive.WriteFile("c:\\msfs\\gauges\\b.gau", "b");
    fs.FailOn(FaultyOperation::Copy, "c:\\msfs\\gauges\\a.gau", platform::kDiskFull);
    ExpectReport("Imported Jet ...\r\n\r\nCrosscheck complete.  PASSED.\r\n\r\n"
                 "Import will now continue ...",
                 kBlack);
    prompter.ExpectMessage("The gauge file c:\\msfs\\gauges\\a.gau could not be copied to "
                           "c:\\staging\\gauges\\a.gau (No space left on device).",
                           ui::MsgButtons::OK, ui::MsgIcon::Exclamation);

    EXPECT_FALSE(crosscheck.CopyCrosscheckGauges());

    EXPECT_FALSE(drive.HostExists("c:\\staging\\gauges\\a.gau"));
    EXPECT_EQ(drive.ReadFile("c:\\staging\\gauges\\b.gau"), "b");
}

} // namespace
} // namespace transferstest
