/*
 * Checks that the loader shows a picture in the image box exactly when the file decodes. Each test
 * gets a fresh temporary drive and a display that records what it is given; the loader is built on
 * both. Its return value and the recorded picture are checked against each other, for files that
 * decode and for paths that do not.
 */
#include "images/ImageBoxPictureLoader.h"

#include "tests/support/NeutralServices.h"
#include "tests/support/TempDrive.h"

#include <QImage>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Remembers the last picture shown in the image box; nothing else is expected of it.
class ShownPicture : public testsupport::NoPackageDisplay {
public:
    std::optional<ui::Picture> shown;

    void ShowImageBoxPicture(const ui::Picture& picture) override { shown = picture; }
};

// A 1 x 1 GIF, which Qt reads but does not write.
const char kTinyGif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00\x21\xf9"
                        "\x04\x01\x00\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00"
                        "\x00\x02\x02\x44\x01\x00\x3b";

class ImageBoxPictureLoaderTest : public ::testing::Test {
protected:
    void SavePicture(const std::string& path, const char* format) {
        drive.MakeDir("c:\\pics");
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(QString::fromStdString(drive.HostPath(path).string()), format));
    }

    testsupport::TempDrive drive;
    ShownPicture display;
    images::ImageBoxPictureLoader loader{drive.Fs(), display};
};

TEST_F(ImageBoxPictureLoaderTest, APictureThatDecodesIsShownFromItsFile) {
    SavePicture("c:\\pics\\a.jpg", "JPG");
    // JPEG data under a .gif name: this passes only if the extension does not decide how the file
    // is read.
    SavePicture("c:\\pics\\named-wrong.gif", "JPG");
    // The explicit length keeps the zero bytes inside the GIF, where a C string would end; one is
    // taken off for the literal's closing null.
    drive.WriteFile("c:\\pics\\b.gif", std::string(kTinyGif, sizeof kTinyGif - 1));
    for (const char* path : {"c:\\pics\\a.jpg", "c:\\pics\\b.gif", "c:\\pics\\named-wrong.gif"}) {
        // Without the reset, the picture of the previous path would satisfy the check below.
        display.shown.reset();
        EXPECT_TRUE(loader.LoadImageBoxPicture(path)) << path;
        ASSERT_TRUE(display.shown.has_value()) << path;
        EXPECT_EQ(display.shown->Location(), drive.HostPath(path).string());
    }
}

TEST_F(ImageBoxPictureLoaderTest, AnythingElseLeavesTheImageBoxAsItWas) {
    drive.WriteFile("c:\\pics\\corrupt.jpg", "not a picture");
    drive.WriteFile("c:\\pics\\empty.gif", "");
    drive.MakeDir("c:\\pics\\folder.jpg");
    for (const char* path : {"c:\\pics\\corrupt.jpg", "c:\\pics\\empty.gif",
                             "c:\\pics\\missing.jpg", "c:\\pics\\folder.jpg", "q:\\x.jpg"}) {
        EXPECT_FALSE(loader.LoadImageBoxPicture(path)) << path;
    }
    // Nothing resets the record in the loop, so a picture shown for any of the five paths would
    // still be found here.
    EXPECT_FALSE(display.shown.has_value());
}

} // namespace
