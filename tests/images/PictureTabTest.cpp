/*
 * Drives the picture tab of the main window through its controls and checks the tool tip, the
 * picture number and the files on the drive. The fixture stores the package and the settings; each
 * test adds its pictures, starts the program and then clicks. Pictures have to be on the drive
 * before the program starts, or the first load does not find them. An expected message has to be
 * queued in the script before the click that raises it.
 */
#include "tests/app/SessionFixture.h"
#include "tests/images/PictureFiles.h"

namespace {

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;

constexpr const char* kFirstImageDone =
    "Done.\r\n\r\nThis image will now be the first to be displayed for this package.";

// A stored package P in category A whose pictures are named by each test.
class PictureTabTest : public apptest::SessionFixture {
protected:
    static constexpr const char* kImages = "c:\\stowhold\\A\\P\\images\\";

    PictureTabTest() {
        MakeLocations();
        drive.WriteFile("c:\\stowhold\\A\\P\\readme.txt", "r");
        WriteSettings();
    }

    // Each file holds its own name as text instead of picture data, so these tests rest on file
    // names alone. An empty list starts the program with no stored picture.
    void StartWithPictures(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            drive.WriteFile(std::string(kImages) + name, name);
        }
        StartProgram();
    }

    std::string Shown() { return Main().imgImageBox.ToolTipText(); }
    // Counts from 1 in display order; 0 means that no picture is shown.
    int CurrentImage() { return session.Packages().Package().gCurrentImage; }
};

TEST_F(PictureTabTest, ForwardAndBackWrapAroundThePictures) {
    // The files are written out of order on purpose: the tab numbers them by name, so a.jpg is 1,
    // b.gif is 2 and c.jpg is 3.
    StartWithPictures({"c.jpg", "a.jpg", "b.gif"});
    EXPECT_EQ(Shown(), "a.jpg");
    Main().cmdImgNext.Click();
    EXPECT_EQ(Shown(), "b.gif");
    // A click on the picture itself steps forward just as the Next button does.
    Main().imgImageBox.Click();
    EXPECT_EQ(Shown(), "c.jpg");
    Main().cmdImgNext.Click();
    EXPECT_EQ(Shown(), "a.jpg");
    EXPECT_EQ(CurrentImage(), 1);
    // Going back from picture 1 wraps to the last one, number 3.
    Main().cmdImgPrevious.Click();
    EXPECT_EQ(Shown(), "c.jpg");
    EXPECT_EQ(CurrentImage(), 3);
    Main().cmdImgPrevious.Click();
    EXPECT_EQ(Shown(), "b.gif");
}

TEST_F(PictureTabTest, OnePictureShowsItselfAgainAndNoPictureDoesNothing) {
    StartWithPictures({"only.jpg"});
    EXPECT_FALSE(Main().cmdImgNext.Enabled());
    EXPECT_TRUE(Main().cmdDeleteImage.Enabled());
    // Next is disabled, but the picture still takes clicks; with one picture the step wraps from 1
    // to 1.
    Main().imgImageBox.Click();
    EXPECT_EQ(Shown(), "only.jpg");
    EXPECT_EQ(CurrentImage(), 1);

    // The file goes behind the program's back, so no question is asked and only the refresh
    // notices the loss.
    drive.Fs().DeleteFile(std::string(kImages) + "only.jpg");
    Main().cmdRefresh.Click();
    EXPECT_EQ(CurrentImage(), 0);
    EXPECT_FALSE(Main().tabComponents.TabEnabled(0));
    // The placeholder's wording is not fixed here; the test only requires that a click leaves it
    // unchanged.
    const std::string placeholderTip = Shown();
    Main().imgImageBox.Click();
    EXPECT_EQ(CurrentImage(), 0);
    EXPECT_EQ(Shown(), placeholderTip);
}

TEST_F(PictureTabTest, TheShownPictureBecomesTheOnlyFirstPicture) {
    // Parentheses around the name mark the first picture, because "(" sorts before letters. The
    // tab shows names in lower case, so Front.JPG appears as front.jpg.
    StartWithPictures({"(a).jpg", "b.jpg", "Front.JPG"});
    EXPECT_EQ(Shown(), "(a).jpg");
    Main().cmdImgNext.Click();
    Main().cmdImgNext.Click();
    EXPECT_EQ(Shown(), "front.jpg");
    script.ExpectMessage(kFirstImageDone, MsgButtons::OK, MsgIcon::None);
    Main().cmdFirstImage.Click();
    // Marking takes two renames: (a).jpg loses its parentheses and front.jpg gains them, so one
    // marked picture remains. b.jpg carries no mark and is left alone.
    for (const char* name : {"a.jpg", "b.jpg", "(front).jpg"}) {
        EXPECT_TRUE(drive.HostExists(std::string(kImages) + name)) << name;
    }
    EXPECT_FALSE(drive.HostExists(std::string(kImages) + "(a).jpg"));
    // The tab stays as it was until the next load, which shows the new first picture.
    EXPECT_EQ(Shown(), "front.jpg");
    Main().cmdRefresh.Click();
    EXPECT_EQ(Shown(), "(front).jpg");
}

// The shown picture already carries the mark, so it ends under the same name and not as ((a)).jpg;
// the user still gets the confirmation.
TEST_F(PictureTabTest, TheFirstPictureMarkedAgainKeepsItsName) {
    StartWithPictures({"(a).jpg", "b.jpg"});
    script.ExpectMessage(kFirstImageDone, MsgButtons::OK, MsgIcon::None);
    Main().cmdFirstImage.Click();
    EXPECT_TRUE(drive.HostExists(std::string(kImages) + "(a).jpg"));
    EXPECT_TRUE(drive.HostExists(std::string(kImages) + "b.jpg"));
}

// Unmarking (abc).jpg needs the name abc.jpg, which is taken. The failure ends the command before
// z.jpg is marked, so all three names survive.
TEST_F(PictureTabTest, ARenameThatMeetsAnExistingNameStopsWithoutMarking) {
    StartWithPictures({"(abc).jpg", "abc.jpg", "z.jpg"});
    Main().cmdImgPrevious.Click();
    EXPECT_EQ(Shown(), "z.jpg");
    script.ExpectMessage("There was a problem renaming image files.  The files may be set to READ "
                         "ONLY mode (i.e. they're on a CD ROM).",
                         MsgButtons::OK, MsgIcon::Exclamation);
    Main().cmdFirstImage.Click();
    for (const char* name : {"(abc).jpg", "abc.jpg", "z.jpg"}) {
        EXPECT_TRUE(drive.HostExists(std::string(kImages) + name)) << name;
    }
    EXPECT_FALSE(drive.HostExists(std::string(kImages) + "(z).jpg"));
}

TEST_F(PictureTabTest, DeletingAsksFirstAndNoKeepsThePicture) {
    StartWithPictures({"a.jpg", "b.jpg"});
    script.ExpectMessage("Delete a.jpg?", MsgButtons::YesNo, MsgIcon::None, MsgAnswer::No);
    Main().cmdDeleteImage.Click();
    EXPECT_TRUE(drive.HostExists(std::string(kImages) + "a.jpg"));

    // The question names a.jpg again, which shows that the No before it left the same picture on
    // display.
    script.ExpectMessage("Delete a.jpg?", MsgButtons::YesNo, MsgIcon::None, MsgAnswer::Yes);
    Main().cmdDeleteImage.Click();
    EXPECT_FALSE(drive.HostExists(std::string(kImages) + "a.jpg"));
    EXPECT_EQ(Shown(), "b.jpg");
    // b.jpg is still stored, so the directory must not go with the deleted picture.
    EXPECT_TRUE(drive.HostExists(kImages));
}

TEST_F(PictureTabTest, DeletingTheLastStoredPictureRemovesTheImagesDirectory) {
    StartWithPictures({"a.jpg"});
    script.ExpectMessage("Delete a.jpg?", MsgButtons::YesNo, MsgIcon::None, MsgAnswer::Yes);
    Main().cmdDeleteImage.Click();
    EXPECT_FALSE(drive.HostExists("c:\\stowhold\\A\\P\\images"));
    EXPECT_TRUE(drive.HostExists("c:\\stowhold\\A\\P\\readme.txt"));
    EXPECT_EQ(CurrentImage(), 0);
}

TEST_F(PictureTabTest, AnImagesDirectoryStillHoldingFilesStaysAndIsReported) {
    // This file is not counted as a picture, so deleting a.jpg leaves none and the program tries
    // to remove the directory. That fails because the directory is not empty, and the report
    // follows the question.
    drive.WriteFile(std::string(kImages) + ".keep", "k");
    StartWithPictures({"a.jpg"});
    script.ExpectMessage("Delete a.jpg?", MsgButtons::YesNo, MsgIcon::None, MsgAnswer::Yes)
        .ExpectMessage(
            "There was a problem removing a directory.  The directory or files contained "
            "in it may be set to READ ONLY mode (i.e. they're on a CD ROM).",
            MsgButtons::OK, MsgIcon::Exclamation);
    Main().cmdDeleteImage.Click();
    EXPECT_TRUE(drive.HostExists(std::string(kImages) + ".keep"));
}

// Unlike a stored package, Staging keeps its images directory when the last picture goes.
TEST_F(PictureTabTest, DeletingTheLastStagingPictureLeavesItsImagesDirectory) {
    imagestest::WritePicture(drive, "c:\\stage\\images\\shot.jpg");
    StartWithPictures({});
    Main().cmdGoToStaging.Click();
    EXPECT_EQ(Shown(), "shot.jpg");
    script.ExpectMessage("Delete shot.jpg?", MsgButtons::YesNo, MsgIcon::None, MsgAnswer::Yes);
    Main().cmdDeleteImage.Click();
    EXPECT_FALSE(drive.HostExists("c:\\stage\\images\\shot.jpg"));
    EXPECT_TRUE(drive.HostExists("c:\\stage\\images"));
    EXPECT_EQ(CurrentImage(), 0);
}

} // namespace
