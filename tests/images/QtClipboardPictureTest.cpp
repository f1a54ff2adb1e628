/*
 * Checks how a bitmap on the Qt clipboard becomes an RGB picture, and how the screenshot commands
 * of the running program use it. Both tests share the one clipboard of the process: each fills it
 * before reading, and the fixture clears it afterwards so that nothing carries over. The Qt
 * application behind the clipboard is built on first use.
 */
#include "images/QtClipboardPicture.h"

#include "tests/app/SessionFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace {

using ui::MsgButtons;
using ui::MsgIcon;

// Without a display the application runs on the offscreen platform, whose clipboard lives in
// this process.
QClipboard& Clipboard() {
    // Qt picks its platform while the application object is built, so the variable must be set
    // before that. A value from the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QGuiApplication keeps referring to argc and argv after its constructor returns, so they must
    // live as long as it does.
    static int argc = 1;
    static char name[] = "images_tests";
    static char* argv[] = {name, nullptr};
    // Built once and never deleted, so it is still there whenever a fixture clears the clipboard.
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
    return *QGuiApplication::clipboard();
}

class QtClipboardPictureTest : public apptest::SessionFixture {
protected:
    QtClipboardPictureTest() {
        MakeLocations();
        drive.WriteFile("c:\\stowhold\\A\\P\\readme.txt", "r");
        WriteSettings();
    }
    ~QtClipboardPictureTest() override { Clipboard().clear(); }
};

TEST_F(QtClipboardPictureTest, TheClipboardBitmapComesAsRedGreenBlueRowsFromTheTop) {
    // The two coloured pixels sit in opposite corners and have three different channel values, so
    // flipped rows or swapped channels would show.
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, QColor(200, 10, 20));
    image.setPixelColor(2, 1, QColor(5, 6, 7));
    Clipboard().setImage(image);

    images::QtClipboardPicture clipboard;
    const std::optional<images::RgbPicture> picture = clipboard.TakePicture();
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 3);
    EXPECT_EQ(picture->height, 2);
    // 3 x 2 pixels at 3 bytes each give 18 bytes; rows padded to four-byte boundaries would give
    // 24. Pixel (2, 1) starts at (1 * 3 + 2) * 3 = 15 and so fills the last three bytes.
    ASSERT_EQ(picture->pixels.size(), 18u);
    EXPECT_EQ(std::vector<std::uint8_t>(picture->pixels.begin(), picture->pixels.begin() + 3),
              (std::vector<std::uint8_t>{200, 10, 20}));
    EXPECT_EQ(std::vector<std::uint8_t>(picture->pixels.end() - 3, picture->pixels.end()),
              (std::vector<std::uint8_t>{5, 6, 7}));

    Clipboard().setText("just text");
    EXPECT_FALSE(clipboard.TakePicture().has_value());
}

TEST_F(QtClipboardPictureTest, TheScreenshotMenuWritesTheClipboardIntoThePackage) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    Clipboard().setImage(image);
    StartProgram();
    script.ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None);
    Main().mnuImportScreenshot.Click();

    // The package has no pictures yet, so the new file gets the number 1.
    const QImage written(
        QString::fromStdString(drive.HostPath("c:\\stowhold\\A\\P\\images\\image1.jpg")), "JPG");
    EXPECT_EQ(written.size(), QSize(40, 30));
    // JPEG is lossy, so the blue of 255 is only required to stay above 200.
    EXPECT_GT(written.pixelColor(20, 15).blue(), 200);
    EXPECT_EQ(Main().imgImageBox.ToolTipText(), "image1.jpg");

    Clipboard().clear();
    script.ExpectMessage("You have to press the Print Screen key in Flight Simulator to take a "
                         "screen shot first.",
                         MsgButtons::OK, MsgIcon::Exclamation);
    Main().cmdScreenShot.Click();
}

} // namespace
