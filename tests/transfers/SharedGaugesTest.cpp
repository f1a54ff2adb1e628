/*
 * Checks how a package's gauges enter and leave the simulator's shared gauges directory, and which
 * file names count as stock gauges. A SharedGaugesTest case first puts other files on the drive,
 * then stores and loads a package, runs an install or a removal and compares the host's directory
 * tree with what should remain. Messages are scripted on the prompter before the call that shows
 * them, and TransferFixture's destructor ends with VerifyDone on that script.
 */
#include "tests/transfers/TransferFixture.h"
#include "transfers/GaugeNames.h"
#include "transfers/TransferTexts.h"

namespace transferstest {
namespace {

struct StockCase {
    const char* fileName;
    bool stock;
};

class StockGaugeTest : public ::testing::TestWithParam<StockCase> {};

TEST_P(StockGaugeTest, MatchesTheListExactlyAndCaseSensitively) {
    EXPECT_EQ(transfers::IsStockGauge(GetParam().fileName), GetParam().stock)
        << GetParam().fileName;
}

// The false rows are near misses of true ones: cessna_182x.gau and generic_radio.gau rule out
// prefix matching, xp51d.gau rules out substring matching, p51d.cab shows that the extension
// counts, and P51D.GAU that case does.
INSTANTIATE_TEST_SUITE_P(
    Names, StockGaugeTest,
    ::testing::Values(StockCase{"generic.gau", true}, StockCase{"my_generic.cab", true},
                      StockCase{"generic_radio.gau", false}, StockCase{"cessna_182.gau", true},
                      StockCase{"cessna_182_rg.gau", true}, StockCase{"cessna_182x.gau", false},
                      StockCase{"sopwith.gau", true}, StockCase{"schweizer.cab", true},
                      StockCase{"p51d.gau", true}, StockCase{"p38f_lightning.gau", true},
                      StockCase{"minicontrols.gau", true}, StockCase{"p51d.cab", false},
                      StockCase{"xp51d.gau", false}, StockCase{"P51D.GAU", false},
                      StockCase{"abc.gau", false}));

TEST(GaugeKeyTest, IsTheNameBeforeItsFirstDot) {
    EXPECT_EQ(transfers::GaugeKey("abc.gau"), "abc");
    // With several dots the first one decides, so "a.b.cab" gives "a" and not "a.b".
    EXPECT_EQ(transfers::GaugeKey("a.b.cab"), "a");
    EXPECT_EQ(transfers::GaugeKey(".gau"), "");
    EXPECT_EQ(transfers::GaugeKey("noext"), "noext");
}

class SharedGaugesTest : public TransferFixture {
protected:
    static constexpr const char* kPackage = "c:\\stowhold\\Jets\\Pkg\\";

    // Writes the whole package before loading it, so a test that adds further package files, such
    // as a panel, must write them before calling this. Each gauge holds "new " plus its own name,
    // which lets a test tell a freshly copied file from one that was already installed.
    void StorePackage(const std::vector<std::string>& gauges) {
        drive.WriteFile(std::string(kPackage) + "aircraft.cfg", "[fltsim.0]\r\ntitle=Pkg\r\n");
        for (const std::string& gauge : gauges) {
            drive.WriteFile(std::string(kPackage) + "Gauges\\" + gauge, "new " + gauge);
        }
        LoadStored(kPackage);
    }
    // Drops the result of the call; a test that needs to see a failed install calls
    // InstallOrRemovePackageGauges itself.
    void Install() {
        transfers.InstallOrRemovePackageGauges("c:\\msfs\\", transfers::kInstallGauges);
    }
    void Remove() {
        transfers.InstallOrRemovePackageGauges("c:\\msfs\\", transfers::kRemoveGauges);
    }
};

// The installed ABC.GAU matches the package's abc.gau despite the different case, so it keeps both
// its content and its spelling. def.gau and ghi.cab are copied, but only def.gau goes to the
// restore: ghi.cab is no .gau file and abc.gau was not copied.
TEST_F(SharedGaugesTest, InstallKeepsAGaugeOfTheSameNameAndRestoresOnlyNewGauFiles) {
    drive.WriteFile("c:\\msfs\\gauges\\ABC.GAU", "old");
    StorePackage({"abc.gau", "def.gau", "ghi.cab"});
    Install();
    EXPECT_EQ(HostTree("c:\\msfs\\gauges\\"),
              (std::vector<std::string>{"ABC.GAU", "def.gau", "ghi.cab"}));
    EXPECT_EQ(drive.ReadFile("c:\\msfs\\gauges\\ABC.GAU"), "old");
    EXPECT_EQ(drive.ReadFile("c:\\msfs\\gauges\\def.gau"), "new def.gau");
    EXPECT_EQ(restore.restored, (std::vector<std::string>{"c:\\msfs\\gauges\\def.gau"}));
    EXPECT_FALSE(mainForm.prbProgress.Visible());
    // The package has three gauges, and the bar's maximum is one more than that.
    EXPECT_EQ(mainForm.prbProgress.Max(), 4);
}

TEST_F(SharedGaugesTest, AGaugeThatCannotBeCopiedIsNamedAndTheInstallStops) {
    StorePackage({"abc.gau", "def.gau"});
    // The fault sits on the target path of the first gauge. The empty directory at the end shows
    // that def.gau was not tried after the failure.
    fs.FailOn(testsupport::FaultyOperation::Copy, "c:\\msfs\\gauges\\abc.gau", platform::kDiskFull);
    prompter.ExpectMessage(
        "There was a problem copying file c:\\stowhold\\jets\\pkg\\gauges\\abc.gau to "
        "c:\\msfs\\gauges\\abc.gau.  The target media may be full or set to READ ONLY mode (i.e. "
        "CD ROM).  The package has not been copied.",
        ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    EXPECT_FALSE(transfers.InstallOrRemovePackageGauges("c:\\msfs\\", transfers::kInstallGauges));
    EXPECT_TRUE(HostTree("c:\\msfs\\gauges\\").empty());
}

// SharedGaugesTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MissingGaugesDirTest : public SharedGaugesTest, public ::testing::WithParamInterface<int> {};

TEST_P(MissingGaugesDirTest, RefusesWithoutTouchingAnything) {
    StorePackage({"abc.gau"});
    // The fixture's constructor made this directory, and it is still empty here, which
    // std::filesystem::remove needs to delete it.
    std::filesystem::remove(drive.HostPath("c:\\msfs\\gauges"));
    // A file named like the package's gauge in the simulator's root would reveal a removal or copy
    // that fell back to the wrong directory.
    drive.WriteFile("c:\\msfs\\abc.gau", "kept");
    prompter.ExpectMessage("c:\\msfs\\gauges directory does not exist.  Please verify Flight "
                           "Simulator directory location.",
                           ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    transfers.InstallOrRemovePackageGauges("c:\\msfs\\", GetParam());
    EXPECT_EQ(HostTree("c:\\msfs\\"), (std::vector<std::string>{"abc.gau", "aircraft\\"}));
    EXPECT_FALSE(mainForm.prbProgress.Visible());
}

INSTANTIATE_TEST_SUITE_P(Modes, MissingGaugesDirTest,
                         ::testing::Values(transfers::kInstallGauges, transfers::kRemoveGauges));

// Another installed aircraft's panel and the gauges it protects or not.
constexpr const char* kOtherPanel = "[Window00]\r\n"
                                    "gauge00=XABCX!Dial, 10,10\r\n"
                                    "item01=def!Needle, 20,20\r\n"
                                    "Gauge02=ghi!x\r\n";

TEST_F(SharedGaugesTest, UninstallRemovesOnlyGaugesNoOtherPanelUsesAndNoStockGauge) {
    drive.WriteFile("c:\\msfs\\aircraft\\other\\panel\\panel.cfg", kOtherPanel);
    drive.WriteFile(std::string(kPackage) + "Panel\\panel.cfg",
                    "gauge00=abc!x\r\ngauge01=def!x\r\ngauge02=own!x\r\ngauge03=p51d!x\r\n");
    StorePackage({"abc.gau", "def.gau", "ghi.cab", "own.gau", "p51d.gau", "my_generic.gau"});
    std::string dest = "c:\\msfs\\aircraft\\Pkg";
    // Removing the aircraft below matters because the package's own panel names abc, def, own and
    // p51d. Were its copy still installed, def.gau and own.gau would count as used and stay.
    ASSERT_TRUE(transfers.CopyPackage(dest));
    // The uninstall removes the aircraft directory first.
    packages.Removal().EmptyDirTree(dest);
    fs.RemoveDirectory("c:\\msfs\\aircraft\\Pkg");

    Remove();
    EXPECT_EQ(HostTree("c:\\msfs\\gauges\\"),
              (std::vector<std::string>{"abc.gau", "ghi.cab", "my_generic.gau", "p51d.gau"}));
    EXPECT_FALSE(mainForm.prbProgress.Visible());
}

// The readable panel settles only abc.gau. For def.gau and own.gau the locked panel leaves the
// answer open, so both stay, and the single scripted message covers the two of them.
TEST_F(SharedGaugesTest, UninstallKeepsUnusedGaugesWhenAPanelCouldNotBeReadAndSaysSoOnce) {
    drive.WriteFile("c:\\msfs\\aircraft\\other\\panel\\panel.cfg", kOtherPanel);
    drive.WriteFile("c:\\msfs\\aircraft\\locked\\panel\\panel.cfg", "gauge00=def!x\r\n");
    fs.FailOn(testsupport::FaultyOperation::Read, "c:\\msfs\\aircraft\\locked\\panel\\panel.cfg");
    StorePackage({"abc.gau", "def.gau", "own.gau"});
    Install();

    prompter.ExpectMessage(
        "Some gauges of this package were left in c:\\msfs\\gauges\\ because not "
        "every aircraft panel could be read to see whether it uses them.",
        ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    Remove();
    EXPECT_EQ(HostTree("c:\\msfs\\gauges\\"),
              (std::vector<std::string>{"abc.gau", "def.gau", "own.gau"}));
}

// No message is scripted: abc.gau is found in the readable panel and p51d.gau is stock, so the
// unread panel could not change the outcome for either.
TEST_F(SharedGaugesTest, AnIncompleteSearchNeedsNoWordWhenEveryGaugeIsUsedAnyway) {
    drive.WriteFile("c:\\msfs\\aircraft\\other\\panel\\panel.cfg", kOtherPanel);
    drive.WriteFile("c:\\msfs\\aircraft\\locked\\panel\\panel.cfg", "gauge00=def!x\r\n");
    fs.FailOn(testsupport::FaultyOperation::Read, "c:\\msfs\\aircraft\\locked\\panel\\panel.cfg");
    StorePackage({"abc.gau", "p51d.gau"});
    Install();
    Remove();
    EXPECT_EQ(HostTree("c:\\msfs\\gauges\\"), (std::vector<std::string>{"abc.gau", "p51d.gau"}));
}

} // namespace
} // namespace transferstest
