/*
 * Tests CopyPackage in its three directions: from the collection to the simulator, to Staging, and
 * into the collection. The target's location decides the layout, such as underscores for blanks
 * and which files go to shared directories. The fixtures write a package to a temporary drive,
 * load it, script the messages they expect and then compare the whole directory tree. Failure
 * tests inject a fault into the file system or into the restore step and expect the placed files
 * to be gone again.
 */
#include "tests/transfers/TransferFixture.h"
#include "transfers/TransferTexts.h"

namespace transferstest {
namespace {

// Base of all fixtures here; the drive, the packages, the recording restore and the copy under
// test come from TransferFixture.
class PackageCopyTest : public TransferFixture {
protected:
    static constexpr const char* kStored = "c:\\stowhold\\Jets\\My Plane\\";

    // The shared directories must exist before an install: effects only receives files when it is
    // there, and the trees compared after a failure list all of these.
    PackageCopyTest() {
        drive.MakeDir("c:\\msfs\\effects");
        drive.MakeDir("c:\\msfs\\modules");
        drive.MakeDir("c:\\msfs\\sound");
    }

    // A stored package with files of every kind but images and models.
    void StoreMyPlane() {
        const std::string p = kStored;
        drive.WriteFile(p + "aircraft.cfg", "[fltsim.0]\r\ntitle=My Plane\r\n");
        drive.WriteFile(p + "my plane.air", "air");
        drive.WriteFile(p + "Panel\\panel.cfg", "[Window00]\r\ngauge00=abc!x\r\n");
        drive.WriteFile(p + "Gauges\\abc.gau", "abc");
        drive.WriteFile(p + "Gauges\\def.gau", "def");
        drive.WriteFile(p + "Texture\\wing.bmp", "bmp");
        // sound.cfg names eng1 but not extra. That is why only extra.wav is also placed in the
        // shared sound directory when the package is copied out.
        drive.WriteFile(p + "Sound\\sound.cfg", "[fltsim]\r\nengine=eng1\r\n");
        drive.WriteFile(p + "Sound\\eng1.wav", "eng1");
        drive.WriteFile(p + "Sound\\extra.wav", "extra");
        drive.WriteFile(p + "Documentation\\readme.txt", "readme");
        // This file belongs to the stored package alone; it appears in neither the installed nor
        // the staged tree.
        drive.WriteFile(p + "Documentation\\SX_Compression.txt", "1 Meg have been compressed.");
        // These three extensions take different ways on an install: .fx goes to effects, .dll to
        // modules, and the .dat file to the simulator's root.
        drive.WriteFile(p + "Miscellaneous\\smoke.fx", "fx");
        drive.WriteFile(p + "Miscellaneous\\mymod.dll", "dll");
        drive.WriteFile(p + "Miscellaneous\\mydata.dat", "dat");
        // Loading comes last, so that the loaded package knows the files just written.
        LoadStored(p);
    }
    // Lets the expected trees be written in the order of the layout; sorting puts them in the
    // order in which HostTree's result is compared.
    static std::vector<std::string> Sorted(std::vector<std::string> entries) {
        std::sort(entries.begin(), entries.end());
        return entries;
    }
};

// The package directory loses its blanks, and Model is created although the package has no model.
// Gauges, effects, modules and the .dat file leave the package for shared places, so no Gauges or
// Miscellaneous directory is made below My_Plane.
TEST_F(PackageCopyTest, InstallLaysThePackageOutAsTheSimulatorWantsIt) {
    StoreMyPlane();
    std::string dest = "c:\\msfs\\aircraft\\My Plane";
    ASSERT_TRUE(transfers.CopyPackage(dest));

    // dest is both input and output: the caller gets back the directory really used, with the
    // underscore and a trailing backslash.
    EXPECT_EQ(dest, "c:\\msfs\\aircraft\\My_Plane\\");
    EXPECT_EQ(HostTree("c:\\msfs\\"), Sorted({"aircraft\\",
                                              "aircraft\\My_Plane\\",
                                              "aircraft\\My_Plane\\aircraft.cfg",
                                              "aircraft\\My_Plane\\my plane.air",
                                              "aircraft\\My_Plane\\Panel\\",
                                              "aircraft\\My_Plane\\Panel\\panel.cfg",
                                              "aircraft\\My_Plane\\Model\\",
                                              "aircraft\\My_Plane\\Texture\\",
                                              "aircraft\\My_Plane\\Texture\\wing.bmp",
                                              "aircraft\\My_Plane\\Sound\\",
                                              "aircraft\\My_Plane\\Sound\\sound.cfg",
                                              "aircraft\\My_Plane\\Sound\\eng1.wav",
                                              "aircraft\\My_Plane\\Sound\\extra.wav",
                                              "aircraft\\My_Plane\\Documentation\\",
                                              "aircraft\\My_Plane\\Documentation\\readme.txt",
                                              "effects\\",
                                              "effects\\smoke.fx",
                                              "gauges\\",
                                              "gauges\\abc.gau",
                                              "gauges\\def.gau",
                                              "modules\\",
                                              "modules\\mymod.dll",
                                              "mydata.dat",
                                              "sound\\",
                                              "sound\\extra.wav"}));
    // Only bitmaps and gauges pass through the restore step, each under its new path and not its
    // stored one.
    EXPECT_EQ(restore.restored,
              (std::vector<std::string>{"c:\\msfs\\aircraft\\My_Plane\\Texture\\wing.bmp",
                                        "c:\\msfs\\gauges\\abc.gau", "c:\\msfs\\gauges\\def.gau"}));
    // The shared copy keeps the file time of its source; a later comparison of the two .wav files
    // can then see them as the same.
    EXPECT_EQ(fs.GetModifiedTime("c:\\msfs\\sound\\extra.wav"),
              fs.GetModifiedTime("c:\\stowhold\\jets\\my plane\\sound\\extra.wav"));
    EXPECT_FALSE(mainForm.prbProgress.Visible());
}

TEST_F(PackageCopyTest, EveryCopyLetsTheWindowPaintAndTakesNoInputMeanwhile) {
    // Each look at the clock finds 30 ms more: every file takes that long.
    pump.step = std::chrono::milliseconds(30);
    StoreMyPlane();
    for (const char* target : {"c:\\msfs\\aircraft\\My Plane", "c:\\staging\\aircraft\\My Plane",
                               "c:\\stowhold\\Jets\\My Copy"}) {
        // The counter runs on through all three copies, so each round has to measure its own
        // share.
        const int before = pump.pumped;
        std::string dest = target;
        ASSERT_TRUE(transfers.CopyPackage(dest)) << target;
        // At least every other file of the package, the shared gauges and files too.
        EXPECT_GE(pump.pumped - before, 5) << target;
        EXPECT_EQ(pump.pumpedWhileIdle, 0) << target;
        // The busy state must end with the copy, or the window would go on refusing input.
        EXPECT_FALSE(pump.Busy()) << target;
    }
}

// Shared files are compared without case, so MYMOD.DLL blocks mymod.dll and keeps its content. A
// missing effects directory is not created; smoke.fx is left out and the copy still succeeds.
TEST_F(PackageCopyTest, SharedFilesOfTheSameNameStayAndEffectsNeedTheirDirectory) {
    StoreMyPlane();
    // Works only on an empty directory, which effects still is before the copy.
    std::filesystem::remove(drive.HostPath("c:\\msfs\\effects"));
    drive.WriteFile("c:\\msfs\\modules\\MYMOD.DLL", "theirs");
    drive.WriteFile("c:\\msfs\\MyData.dat", "theirs");
    drive.WriteFile("c:\\msfs\\sound\\Extra.wav", "theirs");
    std::string dest = "c:\\msfs\\aircraft\\My Plane";
    ASSERT_TRUE(transfers.CopyPackage(dest));

    EXPECT_FALSE(fs.Exists("c:\\msfs\\effects"));
    EXPECT_EQ(HostTree("c:\\msfs\\modules\\"), (std::vector<std::string>{"MYMOD.DLL"}));
    EXPECT_EQ(drive.ReadFile("c:\\msfs\\modules\\MYMOD.DLL"), "theirs");
    EXPECT_EQ(drive.ReadFile("c:\\msfs\\MyData.dat"), "theirs");
    EXPECT_EQ(HostTree("c:\\msfs\\sound\\"), (std::vector<std::string>{"Extra.wav"}));
    EXPECT_EQ(drive.ReadFile("c:\\msfs\\sound\\Extra.wav"), "theirs");
}

enum class Refusal { NoGaugesDirectory, EmptyTargetExists, FullTargetExists };

// The message names the directory with the underscore, so the target name is converted before the
// check for an existing one.
constexpr const char* kTargetExists = "Either the directory c:\\msfs\\aircraft\\My_Plane already "
                                      "exists or the target media is read only (i.e. CD ROM).";

// Each parameter stands for one obstacle that must be noticed before anything is written.
class RefusedCopyTest : public PackageCopyTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedCopyTest, ChangesNothing) {
    StoreMyPlane();
    std::string message;
    switch (GetParam()) {
    case Refusal::NoGaugesDirectory:
        std::filesystem::remove(drive.HostPath("c:\\msfs\\gauges"));
        message = "c:\\msfs\\gauges directory does not exist.  Please verify Flight Simulator "
                  "directory location.";
        break;
    case Refusal::EmptyTargetExists:
        // Even an empty directory refuses the copy, and so does one that differs only in case.
        drive.MakeDir("c:\\msfs\\aircraft\\MY_PLANE");
        message = kTargetExists;
        break;
    case Refusal::FullTargetExists:
        drive.WriteFile("c:\\msfs\\aircraft\\my_plane\\aircraft.cfg", "theirs");
        message = kTargetExists;
        break;
    }
    // Taken after the obstacle is in place, so that the comparison shows only what CopyPackage
    // did.
    const std::vector<std::string> before = HostTree("c:\\msfs\\");
    prompter.ExpectMessage(message, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    std::string dest = "c:\\msfs\\aircraft\\My Plane";
    EXPECT_FALSE(transfers.CopyPackage(dest));
    EXPECT_EQ(HostTree("c:\\msfs\\"), before);
    EXPECT_FALSE(mainForm.prbProgress.Visible());
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedCopyTest,
                         ::testing::Values(Refusal::NoGaugesDirectory, Refusal::EmptyTargetExists,
                                           Refusal::FullTargetExists));

// Fails a file deep inside the package, when the target directory already exists. Nothing of
// My_Plane may remain, and the shared directories must be as empty as before.
TEST_F(PackageCopyTest, AFileOfThePackageThatCannotBeCopiedLeavesNoTargetBehind) {
    StoreMyPlane();
    fs.FailOn(testsupport::FaultyOperation::Copy, "c:\\msfs\\aircraft\\My_Plane\\Sound\\extra.wav",
              platform::kDiskFull);
    prompter.ExpectMessage(
        "There was a problem copying file c:\\stowhold\\jets\\my plane\\sound\\extra.wav to "
        "c:\\msfs\\aircraft\\My_Plane\\Sound\\extra.wav.  The target media may be full or set to "
        "READ ONLY mode (i.e. CD ROM).  The package has not been copied.",
        ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    std::string dest = "c:\\msfs\\aircraft\\My Plane";
    EXPECT_FALSE(transfers.CopyPackage(dest));
    EXPECT_EQ(
        HostTree("c:\\msfs\\"),
        (std::vector<std::string>{"aircraft\\", "effects\\", "gauges\\", "modules\\", "sound\\"}));
    EXPECT_FALSE(mainForm.prbProgress.Visible());
}

// Here the files can be copied and only the first flush fails. A copy that may not be on the disk
// counts as not made, so the target is removed and the message names the directory instead of a
// file.
TEST_F(PackageCopyTest, FilesThatCannotBeMadeDurableLeaveNoTargetBehind) {
    StoreMyPlane();
    fs.FailOnCall(testsupport::FaultyOperation::Flush, 1, platform::kDiskFull);
    prompter.ExpectMessage(
        "There was a problem writing the files of c:\\msfs\\aircraft\\My_Plane\\ to the "
        "target media.  It may be full or set to READ ONLY mode (i.e. CD ROM).  The package "
        "has not been copied.",
        ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    std::string dest = "c:\\msfs\\aircraft\\My Plane";
    EXPECT_FALSE(transfers.CopyPackage(dest));
    EXPECT_EQ(HostTree("c:\\msfs\\aircraft\\"), std::vector<std::string>{});
}

// A copy that fails after it began placing files takes back what it placed, in the package
// and in the shared directories, and says why; the shared Staging directories stay.
struct FailedCopyCase {
    const char* name;
    const char* dest;
    testsupport::FaultyOperation operation;
    const char* failingPath; // fails that operation, or with restoreFails the restore
    bool restoreFails;
    const char* message;           // empty: the restore reports itself
    const char* base;              // whose tree is compared
    std::vector<std::string> tree; // of base afterwards
};

// The simulator's tree before an install, in sorted order; a failed install has to lead back to
// exactly this.
const std::vector<std::string> kSimulatorBefore = {"aircraft\\", "effects\\", "gauges\\",
                                                   "modules\\", "sound\\"};
// Staging starts without these directories. The copy creates them and leaves them behind empty
// when it fails later.
const std::vector<std::string> kStagingShared = {"aircraft\\", "gauges\\", "sound\\"};

const char* const kModuleMessage =
    "There was a problem copying file c:\\stowhold\\jets\\my plane\\miscellaneous\\mymod.dll to "
    "c:\\msfs\\modules\\mymod.dll.  The target media may be full or set to READ ONLY mode (i.e. CD "
    "ROM).  The package has not been copied.";

// Every row runs the same steps; the parameter decides where the fault sits and which tree is
// compared.
class FailedCopyTest : public PackageCopyTest,
                       public ::testing::WithParamInterface<FailedCopyCase> {};

TEST_P(FailedCopyTest, IsNamedAndTakesBackWhatItPlaced) {
    const FailedCopyCase& c = GetParam();
    StoreMyPlane();
    if (c.restoreFails) {
        restore.failing.push_back(c.failingPath);
    } else {
        fs.FailOn(c.operation, c.failingPath);
    }
    // With an empty message the test scripts no box of its own, because the copy must not add a
    // second report to that of the restore.
    if (*c.message != 0) {
        prompter.ExpectMessage(c.message, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    }
    std::string dest = c.dest;
    EXPECT_FALSE(transfers.CopyPackage(dest));
    EXPECT_EQ(HostTree(c.base), c.tree);
    EXPECT_FALSE(mainForm.prbProgress.Visible());
}

// The rows put the fault at different stages. When def.gau fails, abc.gau may not stay in the
// shared gauges directory either. When Staging's gauges directory cannot be created, sound does
// not exist yet, so only aircraft is left.
INSTANTIATE_TEST_SUITE_P(
    SharedPlacesAndRestores, FailedCopyTest,
    ::testing::Values(
        FailedCopyCase{"Module", "c:\\msfs\\aircraft\\My Plane", testsupport::FaultyOperation::Copy,
                       "c:\\msfs\\modules\\mymod.dll", false, kModuleMessage, "c:\\msfs\\",
                       kSimulatorBefore},
        FailedCopyCase{
            "SharedGauge", "c:\\msfs\\aircraft\\My Plane", testsupport::FaultyOperation::Copy,
            "c:\\msfs\\gauges\\def.gau", false,
            "There was a problem copying file c:\\stowhold\\jets\\my plane\\gauges\\def.gau "
            "to c:\\msfs\\gauges\\def.gau.  The target media may be full or set to READ "
            "ONLY mode (i.e. CD ROM).  The package has not been copied.",
            "c:\\msfs\\", kSimulatorBefore},
        FailedCopyCase{
            "SharedSound", "c:\\staging\\aircraft\\My Plane", testsupport::FaultyOperation::Copy,
            "c:\\staging\\sound\\extra.wav", false,
            "There was a problem copying file c:\\stowhold\\jets\\my plane\\sound\\extra.wav "
            "to c:\\staging\\sound\\extra.wav.  The target media may be full or set to "
            "READ ONLY mode (i.e. CD ROM).  The package has not been copied.",
            "c:\\staging\\", kStagingShared},
        FailedCopyCase{"RestoredBitmap", "c:\\msfs\\aircraft\\My Plane",
                       testsupport::FaultyOperation::Copy,
                       "c:\\msfs\\aircraft\\My_Plane\\Texture\\wing.bmp", true, "", "c:\\msfs\\",
                       kSimulatorBefore},
        FailedCopyCase{"RestoredGauge", "c:\\staging\\aircraft\\My Plane",
                       testsupport::FaultyOperation::Copy, "c:\\staging\\gauges\\abc.gau", true, "",
                       "c:\\staging\\", kStagingShared},
        FailedCopyCase{
            "StagingGaugesDirectory",
            "c:\\staging\\aircraft\\My Plane",
            testsupport::FaultyOperation::CreateDirectory,
            "c:\\staging\\gauges",
            false,
            "There was a problem creating directory c:\\staging\\gauges.  The target media "
            "may be full or set to READ ONLY mode (i.e. CD ROM).  The package has not "
            "been copied.",
            "c:\\staging\\",
            {"aircraft\\"}}),
    [](const ::testing::TestParamInfo<FailedCopyCase>& row) { return row.param.name; });

// Staging keeps the blank in the name, creates no Model directory and leaves Miscellaneous inside
// the package. Gauges move to Staging's shared gauges directory, and extra.wav is placed both in
// the package and in the shared sound directory.
TEST_F(PackageCopyTest, CopyToStagingNeedsNoDuplicateQuestionWhenStagingIsShown) {
    StoreMyPlane();
    std::string dest = "c:\\staging\\aircraft\\My Plane";
    ASSERT_TRUE(transfers.CopyPackage(dest));
    EXPECT_EQ(dest, "c:\\staging\\aircraft\\My Plane\\");
    EXPECT_EQ(HostTree("c:\\staging\\"), Sorted({"aircraft\\",
                                                 "aircraft\\My Plane\\",
                                                 "aircraft\\My Plane\\aircraft.cfg",
                                                 "aircraft\\My Plane\\my plane.air",
                                                 "aircraft\\My Plane\\Panel\\",
                                                 "aircraft\\My Plane\\Panel\\panel.cfg",
                                                 "aircraft\\My Plane\\Texture\\",
                                                 "aircraft\\My Plane\\Texture\\wing.bmp",
                                                 "aircraft\\My Plane\\Sound\\",
                                                 "aircraft\\My Plane\\Sound\\sound.cfg",
                                                 "aircraft\\My Plane\\Sound\\eng1.wav",
                                                 "aircraft\\My Plane\\Sound\\extra.wav",
                                                 "aircraft\\My Plane\\Documentation\\",
                                                 "aircraft\\My Plane\\Documentation\\readme.txt",
                                                 "aircraft\\My Plane\\Miscellaneous\\",
                                                 "aircraft\\My Plane\\Miscellaneous\\mydata.dat",
                                                 "aircraft\\My Plane\\Miscellaneous\\mymod.dll",
                                                 "aircraft\\My Plane\\Miscellaneous\\smoke.fx",
                                                 "gauges\\",
                                                 "gauges\\abc.gau",
                                                 "gauges\\def.gau",
                                                 "sound\\",
                                                 "sound\\extra.wav"}));
    // The three are wing.bmp and the two gauges.
    EXPECT_EQ(restore.restored.size(), 3u);

    // No question is scripted: the .wav pair has the same length and time.
    LoadStaging();
    // The gauges are found in the shared directory when Staging is read back, so the layout
    // written is one the reader accepts.
    EXPECT_EQ(Column(store::kGauges).size(), 2u);
}

// The target lies below both locations. The blank in the returned name, the gauges in
// c:\staging\gauges, smoke.fx inside the package and the missing Model directory each show that
// the rules for Staging were applied.
TEST_F(PackageCopyTest, OfNestedLocationsTheInnerOneGivesTheLayout) {
    StoreMyPlane();
    // The simulator inside Staging: the copy is one to Staging, blanks and all.
    packages.GetLocations().gMSFSDir = "c:\\staging\\sim\\";
    drive.MakeDir("c:\\staging\\sim\\aircraft");
    std::string dest = "c:\\staging\\sim\\aircraft\\My Plane";
    ASSERT_TRUE(transfers.CopyPackage(dest));
    EXPECT_EQ(dest, "c:\\staging\\sim\\aircraft\\My Plane\\");
    EXPECT_TRUE(fs.IsFile("c:\\staging\\gauges\\abc.gau"));
    EXPECT_TRUE(fs.IsFile("c:\\staging\\sim\\aircraft\\My Plane\\Miscellaneous\\smoke.fx"));
    EXPECT_FALSE(fs.Exists("c:\\staging\\sim\\aircraft\\My Plane\\Model"));
}

// Copies from Staging into the collection, where the stored package gets its own Gauges directory
// holding only the gauges its panel uses.
class CollectionCopyTest : public PackageCopyTest {
protected:
    // Stages a package with three gauges, of which a test's panel uses one at most. An empty text
    // means that the file is not written, which is how the test without a panel gets its setup.
    // Loading follows the writing, as the copy takes the loaded package.
    void StageGauges(const std::string& panelCfg, const std::string& oldPanelCfg) {
        drive.WriteFile("c:\\staging\\aircraft.cfg", "[fltsim.0]\r\ntitle=New\r\n");
        if (!panelCfg.empty()) {
            drive.WriteFile("c:\\staging\\panel\\panel.cfg", panelCfg);
        }
        if (!oldPanelCfg.empty()) {
            drive.WriteFile("c:\\staging\\panel\\oldpanel.cfg", oldPanelCfg);
        }
        drive.WriteFile("c:\\staging\\gauges\\abc.gau", "abc");
        drive.WriteFile("c:\\staging\\gauges\\own.gau", "own");
        drive.WriteFile("c:\\staging\\gauges\\unused.gau", "unused");
        drive.WriteFile("c:\\staging\\texture\\wing.bmp", "bmp");
        LoadStaging();
    }
    // Nothing may be restored on the way into the collection, in contrast to the copies to the
    // simulator or Staging. The returned list is relative to the Gauges directory and empty when
    // no gauge was copied.
    std::vector<std::string> CopyAndListGauges() {
        std::string dest = "c:\\stowhold\\Jets\\New";
        EXPECT_TRUE(transfers.CopyPackage(dest));
        EXPECT_EQ(dest, "c:\\stowhold\\Jets\\New\\");
        EXPECT_TRUE(restore.restored.empty());
        return HostTree("c:\\stowhold\\Jets\\New\\Gauges\\");
    }
};

// ABC matches abc.gau without regard to case. The line "own=unused" mentions both other gauges,
// but its key is not a gauge key, so neither of them is kept.
TEST_F(CollectionCopyTest, KeepsTheGaugesThatThePanelUses) {
    StageGauges("[Window00]\r\ngauge00=ABC!x, 1,1\r\nown=unused\r\n", "");
    EXPECT_EQ(CopyAndListGauges(), (std::vector<std::string>{"abc.gau"}));
    EXPECT_TRUE(fs.IsFile("c:\\stowhold\\Jets\\New\\Texture\\wing.bmp"));
}

// A panel.cfg with only an alias names no gauges itself. oldpanel.cfg is read in its place, so
// own.gau is kept and the other two are dropped.
TEST_F(CollectionCopyTest, KeepsTheGaugesOfTheSavedPanelBehindAPastedAlias) {
    StageGauges("[fltsim]\r\nalias=base\\panel\r\n", "[Window00]\r\ngauge00=own!x\r\n");
    EXPECT_EQ(CopyAndListGauges(), (std::vector<std::string>{"own.gau"}));
}

// With neither file there is nothing that could use a gauge, so all three staged gauges are left
// out.
TEST_F(CollectionCopyTest, WithoutPanelTheGaugesDirectoryStaysEmpty) {
    StageGauges("", "");
    EXPECT_TRUE(CopyAndListGauges().empty());
}

} // namespace
} // namespace transferstest
