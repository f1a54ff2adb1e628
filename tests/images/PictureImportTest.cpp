/*
 * Tests the two ways of bringing a picture into a package: copying a chosen file, and saving the
 * clipboard's picture as a numbered JPEG. File imports go through the main window's own controls,
 * while clipboard imports mostly use a separate import object built on a fake clipboard and on the
 * same session, drive and script. Dialogs and messages are queued in the script before the action
 * that raises them. The outcome is then read from the drive and from the package's file list,
 * which the import has to refresh.
 */
#include "images/PictureImport.h"

#include "tests/app/SessionFixture.h"
#include "tests/images/PictureFiles.h"

namespace {

using ui::MsgButtons;
using ui::MsgIcon;

constexpr const char* kImportTitle = "Import Image File ...";

// Hands out whatever picture the test has set; none stands for an empty clipboard. Taking the
// picture leaves it in place, so one setting serves several imports.
class FakeClipboard : public images::ClipboardPicture {
public:
    std::optional<images::RgbPicture> picture;
    std::optional<images::RgbPicture> TakePicture() override { return picture; }
};

// Category A holds package P; c:\photos holds pictures to import.
class PictureImportTest : public apptest::SessionFixture {
protected:
    static constexpr const char* kPackage = "c:\\stowhold\\A\\P\\";

    FakeClipboard clipboard;
    // Declared after the clipboard it is built from. The callbacks ask the main window only when
    // they are called, so the object can exist before a test starts the program.
    images::PictureImport import{
        {drive.Fs(), script, session.Packages(), clipboard,
         images::PictureViews{[this] { return session.MainWindow().gStowholdMode; },
                              [this] { return Main().cboPackageCategory.Text(); },
                              [this] { return session.MainWindow().GetSelectedPackageName(); },
                              [this] { return Main().cboPackageName.Text(); },
                              [this](bool reload, bool skip) {
                                  session.MainWindow().ShowStowholdView(reload, skip);
                              },
                              [this](bool skip) { session.MainWindow().ShowStagingView(skip); }}}};

    PictureImportTest() {
        MakeLocations();
        WriteSettings();
    }

    void StartWithPackage() {
        // The package must be on the drive before the program starts, so that it is found and
        // selected.
        drive.WriteFile(std::string(kPackage) + "readme.txt", "r");
        StartProgram();
    }

    std::vector<std::string> Pictures() {
        // Imported pictures are expected in component 0. The paths are copied out, so the result
        // does not change with later refreshes.
        const auto filled = session.Packages().Package().gComponentFiles[0].Filled();
        return {filled.begin(), filled.end()};
    }

    static images::RgbPicture Picture(int width, int height) {
        return {width, height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 3), 128)};
    }
};

TEST_F(PictureImportTest, WithoutASelectedPackageNeitherImportStarts) {
    drive.MakeDir("c:\\stowhold\\A");
    StartProgram();
    ASSERT_EQ(Main().cboPackageName.Text(), "");
    // One message for each of the three attempts below: the menu, the screenshot button and the
    // import object.
    script.ExpectMessage("Please select a package first.", MsgButtons::OK, MsgIcon::Exclamation)
        .ExpectMessage("Please select a package first.", MsgButtons::OK, MsgIcon::Exclamation)
        .ExpectMessage("Please select a package first.", MsgButtons::OK, MsgIcon::Exclamation);
    Main().mnuImportImageFile.Click();
    Main().cmdScreenShot.Click();
    // With a picture available, the refusal can only be due to the missing package.
    clipboard.picture = Picture(4, 4);
    import.mnuImportImageClipboard_Click();
    // With an empty package name the target path would shrink to the category's directory, so that
    // is where a stray images directory would appear.
    EXPECT_FALSE(drive.HostExists("c:\\stowhold\\A\\images"));
}

TEST_F(PictureImportTest, AChosenFileIsCopiedIntoANewImagesDirectoryAndShown) {
    drive.WriteFile("c:\\photos\\Shot One.JPG", "picture");
    StartWithPackage();
    script.ExpectOpenFile(kImportTitle, "c:\\photos\\Shot One.JPG");
    Main().cmdImportImageFile.Click();
    EXPECT_EQ(drive.ReadFile(std::string(kPackage) + "images\\Shot One.JPG"), "picture");
    // The package's list keeps paths in lower case, which is why the tooltip below differs from
    // the name chosen.
    EXPECT_EQ(Pictures(), (std::vector<std::string>{"c:\\stowhold\\a\\p\\images\\shot one.jpg"}));
    EXPECT_EQ(Main().imgImageBox.ToolTipText(), "shot one.jpg");
    EXPECT_TRUE(Main().cmdDeleteImage.Enabled());
}

TEST_F(PictureImportTest, AFileOfTheSameNameIsReplaced) {
    drive.WriteFile(std::string(kPackage) + "images\\x.jpg", "old");
    drive.WriteFile("c:\\photos\\X.jpg", "new");
    StartWithPackage();
    script.ExpectOpenFile(kImportTitle, "c:\\photos\\X.jpg");
    Main().mnuImportImageFile.Click();
    EXPECT_EQ(drive.ReadFile(std::string(kPackage) + "images\\x.jpg"), "new");
    // X.jpg and x.jpg are the same file here, so the list must not gain a second entry.
    EXPECT_EQ(Pictures().size(), 1u);
}

struct TakenNameCase {
    const char* name;
    const char* packageFile; // below the package
    const char* chosen;
    // The message spells the name as in the chosen file, not as in the package: NOTES.TXT where
    // the package has Notes.txt.
    const char* shownName;

    friend void PrintTo(const TakenNameCase& c, std::ostream* os) { *os << c.name; }
};

class TakenNameTest : public PictureImportTest,
                      public ::testing::WithParamInterface<TakenNameCase> {};

// A second file of that name would stop the next load of the package.
TEST_P(TakenNameTest, AFileNameUsedElsewhereInThePackageIsRefused) {
    const TakenNameCase& c = GetParam();
    drive.WriteFile(std::string(kPackage) + c.packageFile, "package");
    drive.WriteFile(c.chosen, "picture");
    StartWithPackage();
    script.ExpectOpenFile(kImportTitle, c.chosen)
        .ExpectMessage(std::string("This package already contains a file named ") + c.shownName +
                           ".  Please rename the image file before importing it.",
                       MsgButtons::OK, MsgIcon::Exclamation);
    Main().mnuImportImageFile.Click();
    // Only a file directly in images may be replaced. In the third case the name is taken one
    // level lower, in images\old, and the copy is refused as well.
    EXPECT_FALSE(drive.HostExists(std::string(kPackage) + "images\\" + c.shownName));
    EXPECT_EQ(drive.ReadFile(std::string(kPackage) + c.packageFile), "package");
}

INSTANTIATE_TEST_SUITE_P(
    Names, TakenNameTest,
    ::testing::Values(TakenNameCase{"ADocument", "Documentation\\Notes.txt",
                                    "c:\\photos\\NOTES.TXT", "NOTES.TXT"},
                      TakenNameCase{"APictureInAnotherFolder", "texture\\view.jpg",
                                    "c:\\photos\\View.jpg", "View.jpg"},
                      TakenNameCase{"APictureBelowTheImagesFolder", "images\\old\\view.gif",
                                    "c:\\photos\\view.gif", "view.gif"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PictureImportTest, CancellingCopiesNothingAndStillRefreshes) {
    StartWithPackage();
    // Added after the program has read the package, so only a refresh can bring it into the list.
    drive.WriteFile(std::string(kPackage) + "later.txt", "l");
    script.ExpectOpenFile(kImportTitle, std::nullopt);
    Main().mnuImportImageFile.Click();
    EXPECT_FALSE(drive.HostExists(std::string(kPackage) + "images"));
    // The two entries are readme.txt and later.txt.
    EXPECT_EQ(Main().lstComponents(7).ListCount(), 2);
}

TEST_F(PictureImportTest, CopyFailuresShowTheErrorNumber) {
    drive.MakeDir("c:\\photos");
    StartWithPackage();
    // The directory exists but the file does not, which gives error 53.
    script.ExpectOpenFile(kImportTitle, "c:\\photos\\missing.jpg")
        .ExpectMessage("An error has occurred while copying image file.  Error 53", MsgButtons::OK,
                       MsgIcon::None);
    Main().mnuImportImageFile.Click();

    // The name images has to be free before a plain file can take it. That file then prevents the
    // directory from being created, which gives error 58.
    drive.Fs().RemoveDirectory(std::string(kPackage) + "images");
    drive.WriteFile(std::string(kPackage) + "images", "a file in the way");
    drive.WriteFile("c:\\photos\\a.jpg", "a");
    script.ExpectOpenFile(kImportTitle, "c:\\photos\\a.jpg")
        .ExpectMessage("An error has occurred while copying image file.  Error 58", MsgButtons::OK,
                       MsgIcon::None);
    Main().mnuImportImageFile.Click();
}

TEST_F(PictureImportTest, AScreenshotGoesToStagingsNewImagesDirectory) {
    // No package exists here: in staging the import does not ask for a selected one.
    StartProgram();
    Main().cmdGoToStaging.Click();
    clipboard.picture = Picture(20, 10);
    script.ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None);
    import.mnuImportImageClipboard_Click();
    const QImage written(QString::fromStdString(drive.HostPath("c:\\stage\\images\\image1.jpg")),
                         "JPG");
    EXPECT_EQ(written.size(), QSize(20, 10));
    EXPECT_EQ(Pictures(), (std::vector<std::string>{"c:\\stage\\images\\image1.jpg"}));
}

TEST_F(PictureImportTest, AScreenshotTakesTheFirstNumberThePackageDoesNotUse) {
    struct Case {
        std::vector<const char*> files;
        const char* expected;
    };
    const std::vector<Case> cases{
        {{"images\\image1.jpg", "panel\\IMAGE2.JPG"}, "image3.jpg"},
        {{"images\\image1.jpg", "images\\image3.jpg"}, "image2.jpg"},
        {{"images\\image2.jpg"}, "image1.jpg"},
    };
    StartWithPackage();
    clipboard.picture = Picture(4, 4);
    for (const Case& c : cases) {
        // The files of the previous case, including the picture it imported, would otherwise take
        // up numbers in this one.
        std::filesystem::remove_all(drive.HostPath(std::string(kPackage) + "images"));
        std::filesystem::remove_all(drive.HostPath(std::string(kPackage) + "panel"));
        for (const char* file : c.files) {
            drive.WriteFile(std::string(kPackage) + file, "x");
        }
        // The files were changed behind the program's back, so the package is read again before a
        // number is chosen.
        Main().cmdRefresh.Click();
        script.ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None);
        import.mnuImportImageClipboard_Click();
        EXPECT_TRUE(drive.HostExists(std::string(kPackage) + "images\\" + c.expected))
            << c.expected;
    }
}

TEST_F(PictureImportTest, AHiddenFileOfTheNextNameIsNotOverwritten) {
    drive.WriteFile(std::string(kPackage) + "images\\image1.jpg", "hidden");
    // The hidden file holds number 1, so the import has to move on to image2.jpg.
    drive.Fs().SetAttributes(std::string(kPackage) + "images\\image1.jpg", platform::kAttrHidden);
    StartWithPackage();
    clipboard.picture = Picture(4, 4);
    script.ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None);
    import.mnuImportImageClipboard_Click();
    EXPECT_EQ(drive.ReadFile(std::string(kPackage) + "images\\image1.jpg"), "hidden");
    EXPECT_TRUE(drive.HostExists(std::string(kPackage) + "images\\image2.jpg"));
}

TEST_F(PictureImportTest, AFailedScreenshotShowsTheErrorAndNoDone) {
    StartWithPackage();
    // The clipboard does hold a picture, but one without pixels. The import therefore gets past
    // the check for an empty clipboard and fails in the encoder, whose error number the message
    // shows.
    clipboard.picture = images::RgbPicture{};
    script.ExpectMessage("An error has occurred while creating image file.  Error 26001",
                         MsgButtons::OK, MsgIcon::None);
    import.mnuImportImageClipboard_Click();
    EXPECT_FALSE(drive.HostExists(std::string(kPackage) + "images\\image1.jpg"));

    drive.Fs().RemoveDirectory(std::string(kPackage) + "images");
    drive.WriteFile(std::string(kPackage) + "images", "a file in the way");
    clipboard.picture = Picture(4, 4);
    script.ExpectMessage("An error has occurred while creating image file.  Error 58",
                         MsgButtons::OK, MsgIcon::None);
    // Called directly, not through the menu handler, because the result is wanted: false after a
    // failure that has been reported.
    EXPECT_FALSE(import.ImportClipboardImage());
}

TEST_F(PictureImportTest, AnEmptyClipboardAsksForThePrintScreenKey) {
    StartWithPackage();
    script.ExpectMessage("You have to press the Print Screen key in Flight Simulator to take a "
                         "screen shot first.",
                         MsgButtons::OK, MsgIcon::Exclamation);
    // No picture has been set, so the import stops with the message and before it creates the
    // images directory.
    EXPECT_FALSE(import.ImportClipboardImage());
    EXPECT_FALSE(drive.HostExists(std::string(kPackage) + "images"));
}

} // namespace
