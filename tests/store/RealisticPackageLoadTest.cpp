/*
 * Loads the same sample package once from the store and once from Staging and expects the same
 * display both times. The common expectations sit in one method of the fixture, and each test adds
 * what differs: the caption, the notice about executables and the calls to the reduction.
 */
#include "tests/store/PackageLoadFixture.h"
#include "tests/store/RealisticPackage.h"

namespace storetest {
namespace {

using store::PackageLabel;
using Names = std::vector<std::string>;

class RealisticPackageLoadTest : public PackageLoadFixture {
protected:
    // dir must be in lower case and end in a backslash, because the full paths of the pictures are
    // built from it and compared exactly. The expected lists together name all 20 files of the
    // package, each one once.
    void ExpectPackageShown(const std::string& dir) {
        const RecordingPackageDisplay& display = rig.display;
        EXPECT_EQ(display.lists[store::kAircraft],
                  (Names{"aircraft.cfg", "cub.air", "cub_check.txt"}));
        EXPECT_EQ(display.lists[store::kPanel], (Names{"cub_panel.bmp", "panel.cfg"}));
        EXPECT_EQ(display.lists[store::kGauges], Names{"cub.gau"});
        EXPECT_EQ(display.lists[store::kModel], (Names{"cub.mdl", "model.cfg"}));
        EXPECT_EQ(display.lists[store::kTexture], (Names{"cub.r8", "cub_t.bmp"}));
        EXPECT_EQ(display.lists[store::kSound], (Names{"cub_engine.wav", "sound.cfg", "wind.wav"}));
        EXPECT_EQ(display.lists[store::kDocumentation], (Names{"manual.htm", "readme.txt"}));
        EXPECT_EQ(display.lists[store::kMiscellaneous], Names{"fx_cub.fx"});
        EXPECT_EQ(display.lists[store::kUnrecognized], (Names{"setup.exe", "thumbs.db"}));
        // Pictures are ordered by bare name, and "(" sorts before "c". By full path cub.jpg would
        // come first, and the tool tip below would name the other picture.
        EXPECT_EQ(rig.Column(store::kImages),
                  (Names{dir + "pictures\\(cub).jpg", dir + "cub.jpg"}));
        for (int kind = 0; kind < store::kComponentKindCount; ++kind) {
            EXPECT_TRUE(display.tabs[kind]) << kind;
        }
        EXPECT_EQ(display.toolTip, "(cub).jpg");
        EXPECT_EQ(display.Label(PackageLabel::lblAircraftName1), "Aircraft Name:");
        EXPECT_EQ(display.Label(PackageLabel::lblAircraftName2), "Piper Cub");
        // The package brings its own panel and sound and no alias, hence this text and not "None
        // (No panel)".
        EXPECT_EQ(display.Label(PackageLabel::lblPanelAliasUsed2), "None  (Original panel)");
        EXPECT_EQ(display.Label(PackageLabel::lblSoundAliasUsed2), "None  (Original sound)");
        EXPECT_EQ(display.Label(PackageLabel::lblPackageSize), "1 Meg");
        EXPECT_EQ(rig.PackageFiles().size(), 20u);
        // A .bmp or .gau file makes the package compressible; it counts as compressed only if the
        // probe finds an archive, and none is entered here.
        EXPECT_TRUE(rig.package.gPackageCompressible);
        EXPECT_FALSE(rig.package.gPackageCompressed);
    }
};

TEST_F(RealisticPackageLoadTest, AStoredPackageShowsEveryFileOnItsTab) {
    const std::string dir = "c:\\stowhold\\light props\\cub\\";
    // Written with capitals but loaded and compared in lower case, so the load must find the
    // directory whatever its case.
    WriteRealisticPackage(drive, "c:\\stowhold\\Light Props\\Cub\\");
    drive.MakeDir("c:\\staging");

    rig.LoadStowhold(dir);

    ExpectPackageShown(dir);
    EXPECT_EQ(rig.display.caption, "Stowhold Manager");
    EXPECT_TRUE(rig.reduction.calls.empty());
    // Each configuration file is read exactly once, in the order aircraft, panel, sound.
    EXPECT_EQ(rig.readers.calls,
              (Names{"aircraft " + dir + "aircraft.cfg", "panel " + dir + "panel\\panel.cfg",
                     "sound " + dir + "sound\\sound.cfg"}));
}

TEST_F(RealisticPackageLoadTest, StagingShowsTheSameAndHandsTheAircraftCfgOver) {
    WriteRealisticPackage(drive, "c:\\staging\\");
    // Setup.exe in the sample package brings up this message, which the stored package does not
    // cause.
    prompter.ExpectMessage(kExecutableFoundText, ui::MsgButtons::OK, ui::MsgIcon::Information);

    rig.LoadStaging();

    ExpectPackageShown("c:\\staging\\");
    EXPECT_EQ(rig.display.caption, "Stowhold Manager     (Staging Contains Files)");
    // The file has a single title, so the call is "defaults" and not "select".
    EXPECT_EQ(rig.reduction.calls, Names{"defaults c:\\staging\\aircraft.cfg"});
    EXPECT_EQ(rig.pictures.loaded.size(), 3u) << "two picture tests and the first picture";
}

} // namespace
} // namespace storetest
