/*
 * Saves device-independent bitmap sections as JPEG files on a temporary drive and checks both the
 * pixels and the treatment of a file that is already there. Pictures are built in memory, turned
 * into a section, saved through the drive's file system and, where the pixels matter, decoded
 * again by Qt from the host file. The failure tests put an old file in place first and require its
 * contents to survive.
 */
#include "images/JpegWriter.h"

#include "platform/FileError.h"
#include "tests/support/TempDrive.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using images::clsDIBSection;
using images::RgbPicture;

// Left half black, right half white, except the top rows, which are red.
RgbPicture Pattern(int width, int height, int redRows) {
    // Pixels are appended as red, green, blue, row by row from the top. For width 641 the integer
    // half is 320, so columns 0 to 319 are black and 320 to 640 white.
    RgbPicture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool red = y < redRows;
            const std::uint8_t grey = x < width / 2 ? 0 : 255;
            picture.pixels.push_back(red ? 255 : grey);
            picture.pixels.push_back(red ? 0 : grey);
            picture.pixels.push_back(red ? 0 : grey);
        }
    }
    return picture;
}

class JpegWriterTest : public ::testing::Test {
protected:
    testsupport::TempDrive drive;

    JpegWriterTest() { drive.MakeDir("c:\\pics"); }

    QImage Decoded(const char* path) {
        QImage image(QString::fromStdString(drive.HostPath(path).string()), "JPG");
        return image;
    }

    clsDIBSection Section(const RgbPicture& picture) {
        clsDIBSection section;
        section.CreateFromPicture(picture);
        return section;
    }
};

// An odd width pads every row; a skew would move the black-white edge row by row.
TEST_F(JpegWriterTest, APaddedBottomUpSectionIsWrittenUprightWithoutSkew) {
    const clsDIBSection section = Section(Pattern(641, 48, 8));
    // 641 pixels of 3 bytes are 1923 bytes, and rows are padded to a multiple of four: 1924, one
    // byte of padding each.
    ASSERT_EQ(section.BytesPerScanLine(), 1924);
    EXPECT_TRUE(images::SaveDibAsJpeg(drive.Fs(), section, "c:\\pics\\image1.jpg", 90));

    const QImage image = Decoded("c:\\pics\\image1.jpg");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 641);
    EXPECT_EQ(image.height(), 48);
    const QColor top = image.pixelColor(100, 2);
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.green(), 60);
    // These rows lie below the 8 red ones, and columns 300 and 340 are 20 pixels either side of
    // the edge at 320. The limits leave room for JPEG's losses.
    for (int y : {12, 30, 47}) {
        EXPECT_LT(image.pixelColor(300, y).lightness(), 40) << y;
        EXPECT_GT(image.pixelColor(340, y).lightness(), 215) << y;
    }
}

TEST_F(JpegWriterTest, AReplacedFileKeepsItsTimeAndAttributes) {
    drive.WriteFile("c:\\pics\\shot.jpg", "old");
    platform::FileSystem& fs = drive.Fs();
    // Two days back, so that the kept time cannot be confused with the time of the new write.
    const platform::FileTime old =
        fs.GetModifiedTime("c:\\pics\\shot.jpg") - std::chrono::hours(48);
    fs.SetModifiedTime("c:\\pics\\shot.jpg", old);
    fs.SetAttributes("c:\\pics\\shot.jpg", platform::kAttrArchive | platform::kAttrHidden);

    // The path differs from the existing file's only in case and must still reach that file, whose
    // time and attributes are then checked.
    EXPECT_TRUE(images::SaveDibAsJpeg(fs, Section(Pattern(16, 16, 4)), "c:\\PICS\\Shot.JPG", 90));
    EXPECT_FALSE(Decoded("c:\\pics\\shot.jpg").isNull());
    EXPECT_EQ(fs.GetModifiedTime("c:\\pics\\shot.jpg"), old);
    EXPECT_EQ(fs.GetAttributes("c:\\pics\\shot.jpg"),
              platform::kAttrArchive | platform::kAttrHidden);
}

TEST_F(JpegWriterTest, AReadOnlyFileIsNotReplaced) {
    drive.WriteFile("c:\\pics\\shot.jpg", "old");
    drive.Fs().SetAttributes("c:\\pics\\shot.jpg", platform::kAttrReadOnly);
    try {
        images::SaveDibAsJpeg(drive.Fs(), Section(Pattern(8, 8, 2)), "c:\\pics\\shot.jpg", 90);
        ADD_FAILURE() << "no error";
    } catch (const platform::FileError& error) {
        EXPECT_EQ(error.Number(), platform::kPathFileAccessError);
    }
    EXPECT_EQ(drive.ReadFile("c:\\pics\\shot.jpg"), "old");
}

TEST_F(JpegWriterTest, AnEmptySectionIsAnEncoderErrorAndWritesNothing) {
    drive.WriteFile("c:\\pics\\shot.jpg", "old");
    try {
        // A default section has no picture to encode. The old contents checked below show that the
        // failure leaves the existing file unreplaced.
        images::SaveDibAsJpeg(drive.Fs(), clsDIBSection{}, "c:\\pics\\shot.jpg", 90);
        ADD_FAILURE() << "no error";
    } catch (const images::JpegError& error) {
        EXPECT_EQ(error.Number(), 26001);
        EXPECT_EQ(std::string(error.what()).rfind("Failed to save to JPG ", 0), 0u) << error.what();
    }
    EXPECT_EQ(drive.ReadFile("c:\\pics\\shot.jpg"), "old");
    EXPECT_FALSE(drive.HostExists("c:\\pics\\other.jpg"));
}

TEST_F(JpegWriterTest, HigherQualityKeepsMoreDetail) {
    const clsDIBSection section = Section(Pattern(64, 64, 20));
    // Both files come from the same section, so the difference in length can only come from the
    // quality, 10 against 90.
    images::SaveDibAsJpeg(drive.Fs(), section, "c:\\pics\\low.jpg", 10);
    images::SaveDibAsJpeg(drive.Fs(), section, "c:\\pics\\high.jpg", 90);
    EXPECT_LT(drive.Fs().FileLength("c:\\pics\\low.jpg"),
              drive.Fs().FileLength("c:\\pics\\high.jpg"));
}

} // namespace
