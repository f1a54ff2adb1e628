/*
 * Takes one stored package through compression, installation, a copy to Staging and decompression,
 * comparing file contents after each step. The fixture keeps the bytes of each file it stores, and
 * those are the measure for what comes out at the far end. Commands run through the main window as
 * a user would give them, so the program must be started and the package selected first, and each
 * expected message is queued before its command.
 */
#include "tests/app/SessionFixture.h"
#include "tests/archives/ZipFixtures.h"
#include "transfers/frmInstallStatus.h"

namespace archivestest {
namespace {

using mainwindow::StowholdCommand;
constexpr const char* kStored = "c:\\stowhold\\Props\\Road Plane\\";

// A stored package compressed by its command, then installed and copied to Staging, which
// restore its bitmaps and gauges, and decompressed again.
class CompressionRoadTest : public apptest::SessionFixture {
protected:
    CompressionRoadTest() {
        MakeLocations();
        drive.MakeDir("c:\\fs2002\\gauges");
        Store("aircraft.cfg", "[fltsim.0]\r\ntitle=Road Plane\r\n");
        Store("Panel\\panel.cfg",
              "[Window00]\r\nfile=panel.bmp\r\ngauge00=road_gauge!Speed,1,1\r\n");
        Store("Panel\\panel.bmp", BitmapLike(700'000, 21));
        Store("Texture\\road_t.bmp", BitmapLike(500'000, 22));
        Store("Gauges\\road_gauge.gau", BitmapLike(90'000, 23));
        WriteSettings();
    }

    // Writes the file and remembers its bytes under the relative path. Storing the same path again
    // replaces both, so originals follows what the test last put there.
    void Store(const std::string& relative, const std::string& bytes) {
        drive.WriteFile(kStored + relative, bytes);
        originals[relative] = bytes;
    }
    std::string Stored(const std::string& relative) {
        return drive.Fs().ReadFile(kStored + relative);
    }
    void Run(StowholdCommand command) { session.MainWindow().RunStowholdCommand(command); }
    void ExpectDone() { script.ExpectMessage("Done.", ui::MsgButtons::OK, ui::MsgIcon::None); }
    void SelectPackage() {
        StartProgram();
        std::string entry = "Road Plane";
        ASSERT_TRUE(session.MainWindow().SelectPackageByName(entry));
    }

    std::map<std::string, std::string> originals;
};

TEST_F(CompressionRoadTest, CompressedPackageIsRestoredOnItsWayOut) {
    SelectPackage();
    ExpectDone();
    Run(StowholdCommand::Compress);
    script.VerifyDone();
    // Compressed files keep their names and places; only the content changes, to a zip archive
    // with a single member.
    for (const char* file : {"Panel\\panel.bmp", "Texture\\road_t.bmp", "Gauges\\road_gauge.gau"}) {
        EXPECT_NE(Stored(file), originals[file]) << file;
        EXPECT_EQ(ReadZip(Stored(file)).size(), 1u) << file;
    }
    EXPECT_TRUE(session.Packages().Package().gPackageCompressed);
    EXPECT_EQ(Stored("aircraft.cfg"), originals["aircraft.cfg"]);

    // Already compressed: no action and no message.
    const std::string compressedPanel = Stored("Panel\\panel.bmp");
    Run(StowholdCommand::Compress);
    script.VerifyDone();
    EXPECT_EQ(Stored("Panel\\panel.bmp"), compressedPanel);

    script.ExpectModal<transfers::frmInstallStatus>(
        "frmInstallStatus", [](transfers::frmInstallStatus& report) { report.cmdOK.Click(); });
    Run(StowholdCommand::StowholdToMsfs);
    const std::string installed = "c:\\fs2002\\aircraft\\Road_Plane\\";
    EXPECT_EQ(drive.Fs().ReadFile(installed + "panel\\panel.bmp"), originals["Panel\\panel.bmp"]);
    EXPECT_EQ(drive.Fs().ReadFile(installed + "texture\\road_t.bmp"),
              originals["Texture\\road_t.bmp"]);
    EXPECT_EQ(drive.Fs().ReadFile("c:\\fs2002\\gauges\\road_gauge.gau"),
              originals["Gauges\\road_gauge.gau"]);
    // Restoring works on the installed copies, so the stored file must still be the compressed
    // one.
    EXPECT_EQ(Stored("Panel\\panel.bmp"), compressedPanel);

    // The answer No keeps the package in the stowhold, where the decompression below still needs
    // it.
    script.ExpectMessage("Done.\r\n\r\nWould you like to remove this package from the stowhold?",
                         ui::MsgButtons::YesNo, ui::MsgIcon::None, ui::MsgAnswer::No);
    Run(StowholdCommand::CopyToStaging);
    EXPECT_EQ(drive.Fs().ReadFile("c:\\stage\\aircraft\\Road Plane\\panel\\panel.bmp"),
              originals["Panel\\panel.bmp"]);
    EXPECT_EQ(drive.Fs().ReadFile("c:\\stage\\gauges\\road_gauge.gau"),
              originals["Gauges\\road_gauge.gau"]);

    Main().cmdGoToStowhold.Click();
    std::string entry = "Road Plane";
    ASSERT_TRUE(session.MainWindow().SelectPackageByName(entry));
    ExpectDone();
    Run(StowholdCommand::Decompress);
    script.VerifyDone();
    // Covers the configuration files too, which must come through the round trip unchanged.
    for (const auto& [file, bytes] : originals) {
        EXPECT_EQ(Stored(file), bytes) << file;
    }
    EXPECT_FALSE(drive.Fs().Exists(std::string(kStored) + "SX_Compression.txt"));
}

// The install restores each copy in place once its member tested whole: a damaged one fails
// the install with the unzipping message, and no copy is left behind.
TEST_F(CompressionRoadTest, ADamagedTextureFailsTheInstallAndLeavesNoCopy) {
    // Puts a zip with damaged data under the bitmap's name before the program starts. No Compress
    // command runs in this test, yet the install still has to unzip this file, and the message
    // names the copy in the simulator's folder, not the stored one.
    Store("Texture\\road_t.bmp",
          WithDamagedData(ZipBytes({FixtureMember("road_t.bmp", "pixels").Stored()})));
    SelectPackage();
    script.ExpectMessage("There was a problem unzipping file "
                         "c:\\fs2002\\aircraft\\Road_Plane\\Texture\\road_t.bmp.  It may be "
                         "corrupt. (code 2)",
                         ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    Run(StowholdCommand::StowholdToMsfs);
    script.VerifyDone();
    // The whole aircraft folder must be gone, not just the damaged texture, while the stored file
    // keeps the bytes it had, damage included.
    EXPECT_FALSE(drive.Fs().Exists("c:\\fs2002\\aircraft\\Road_Plane"));
    EXPECT_EQ(Stored("Texture\\road_t.bmp"), originals["Texture\\road_t.bmp"]);
}

} // namespace
} // namespace archivestest
