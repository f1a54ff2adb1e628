#include "tests/app/SessionFixture.h"

namespace apptest {
namespace {

using ui::MsgButtons;
using ui::MsgIcon;

// Props\Lear with a gauge and a texture bitmap, compressed through the toolbar keys.
class CompressionKeysTest : public SessionFixture {
protected:
    static constexpr const char* kLear = "c:\\stowhold\\Props\\Lear\\";

    CompressionKeysTest() {
        MakeLocations();
        drive.WriteFile(std::string(kLear) + "aircraft.cfg", "[fltsim.0]\r\ntitle=Lear\r\n");
        drive.WriteFile(std::string(kLear) + "gauges\\a.gau", "a gauge");
        drive.WriteFile(std::string(kLear) + "texture\\wing.bmp", "a wing bitmap");
        WriteSettings();
        StartProgram();
    }
    void ShowLear() {
        std::string entry = "Lear";
        ASSERT_TRUE(session.MainWindow().SelectPackageByName(entry));
    }
    bool Enabled(const std::string& key) {
        return Main().Toolbar1.Button(Main().Toolbar1.FindButton(key)).enabled;
    }
    // Compress, then Decompress, as the keys stand.
    std::pair<bool, bool> Keys() { return {Enabled("Compress"), Enabled("Decompress")}; }
    void ClickCompress() {
        script.ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None);
        Main().Toolbar1.ButtonClick(Main().Toolbar1.FindButton("Compress"));
    }
    bool IsArchive(const std::string& relative) {
        return drive.ReadFile(kLear + relative).starts_with("PK");
    }
};

TEST_F(CompressionKeysTest, APartlyCompressedPackageOffersBothKeysAndCompressFinishesIt) {
    ShowLear();
    EXPECT_EQ(Keys(), std::make_pair(true, false));
    ClickCompress();
    EXPECT_TRUE(IsArchive("texture\\wing.bmp"));
    EXPECT_EQ(Keys(), std::make_pair(false, true));

    // As a run that could not compress the texture leaves the package: the load meets the
    // compressed gauge first, and there is no marker.
    drive.WriteFile(std::string(kLear) + "texture\\wing.bmp", "a wing bitmap");
    std::filesystem::remove(drive.HostPath(std::string(kLear) + "SX_Compression.txt"));
    ShowLear();
    EXPECT_EQ(Keys(), std::make_pair(true, true));

    const std::string gauge = drive.ReadFile(std::string(kLear) + "gauges\\a.gau");
    ClickCompress();
    EXPECT_TRUE(IsArchive("texture\\wing.bmp"));
    EXPECT_EQ(drive.ReadFile(std::string(kLear) + "gauges\\a.gau"), gauge);
    EXPECT_TRUE(drive.Fs().IsFile(std::string(kLear) + "SX_Compression.txt"));
    EXPECT_EQ(Keys(), std::make_pair(false, true));

    // Nothing is left to compress: no message, no change.
    Main().Toolbar1.ButtonClick(Main().Toolbar1.FindButton("Compress"));
}

} // namespace
} // namespace apptest
