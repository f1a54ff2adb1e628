/*
 * Drives the photo gallery through the running program, from the commands that open it to the
 * package it selects. A test places packages on the drive, starts the program, queues steps for
 * the modal gallery and then triggers the command; the steps run while the gallery is open and
 * have to close it, by Cancel or by a double click that selects a package. Afterwards the main
 * window's category, name and title show what was selected. The gallery has one slot per package
 * on a page, and clicking a slot moves on through that package's files.
 */
#include "images/frmPhotos.h"
#include "tests/app/SessionFixture.h"

#include <QColor>
#include <QImage>

namespace {

using images::frmPhotos;
using ui::MsgButtons;
using ui::MsgIcon;

constexpr const char* kStowhold = "c:\\stowhold\\";

// A collection in which each test places packages with pictures; the program runs in the
// Stowhold view with the first package of the first category loaded.
class PhotoGalleryTest : public apptest::SessionFixture {
protected:
    PhotoGalleryTest() { MakeLocations(); }

    // A package with aircraft.cfg titled as the package and the given files in its images
    // directory, each a picture of the colour given (none: a file that is no picture).
    void AddPackage(const std::string& category, const std::string& name,
                    std::vector<std::pair<std::string, std::optional<QColor>>> files) {
        const std::string dir = std::string(kStowhold) + category + "\\" + name + "\\";
        drive.WriteFile(dir + "aircraft.cfg",
                        "[fltsim.0]\r\ntitle=" + name + " " + category + "\r\n");
        for (const auto& [file, colour] : files) {
            const std::string path = dir + "images\\" + file;
            // Written for every file, even one that becomes a picture: QImage::save creates no
            // directories, so the path has to exist first. Without a colour this text stays as the
            // contents.
            drive.WriteFile(path, "not a picture");
            if (colour) {
                QImage image(64, 48, QImage::Format_RGB888);
                image.fill(*colour);
                // The data is JPEG whatever the extension says, so files named .gif or .bmp in
                // these tests decode as JPEG.
                image.save(QString::fromStdString(drive.HostPath(path).string()), "JPG");
            }
        }
    }
    void AddPackages(const std::string& category, int count) {
        for (int i = 1; i <= count; ++i) {
            // Two digits make the order of the names that of the numbers; unpadded, P10 would sort
            // before P2.
            AddPackage(category, "P" + std::string(i < 10 ? "0" : "") + std::to_string(i),
                       {{"shot.jpg", Qt::red}});
        }
    }

    // Called once the packages are in place, so that the program finds them as it starts.
    void Start() {
        WriteSettings();
        StartProgram();
    }

    // Runs the gallery command, with steps on the modal gallery.
    void OpenGallery(ui::MenuItem& command, std::function<void(frmPhotos&)> steps) {
        // Queued before the click because the gallery is modal: the steps run inside Click, which
        // returns only when the gallery has closed. A step that leaves it open would therefore
        // keep the test from going on.
        script.ExpectModal<frmPhotos>("frmPhotos", std::move(steps));
        command.Click();
        script.VerifyDone();
        EXPECT_FALSE(session.Gallery().Window().IsLoaded());
    }

    static std::vector<std::string> ShownNames(const frmPhotos& f) {
        std::vector<std::string> names;
        for (int i = 0; i < frmPhotos::kSlots; ++i) {
            // Slots without a package are hidden, so the result has one name per package on the
            // current page, in slot order.
            if (f.imgPhoto(i).Visible()) {
                names.push_back(f.imgPhoto(i).ToolTipText());
            }
        }
        return names;
    }

    // The colour in the middle of slot i's thumbnail; black when the slot shows nothing.
    static QColor ShownColour(const frmPhotos& f, int i) {
        const ui::Pixels* pixels = f.imgPhoto(i).Picture().DecodedPixels();
        if (pixels == nullptr) {
            return Qt::black;
        }
        // The pixels lie row after row, so the middle is half the height in full rows plus half a
        // row. For 171 x 128 that is 64 * 171 + 85 = 11029.
        return QColor::fromRgb(pixels->argb[static_cast<std::size_t>(
            pixels->height / 2 * pixels->width + pixels->width / 2)]);
    }
    static bool Near(const QColor& a, const QColor& b) {
        // The pictures have been through JPEG and scaling, so a colour comes back only roughly;
        // each channel may be off by up to 39, far less than the distance between the pure colours
        // used here.
        return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
               std::abs(a.blue() - b.blue()) < 40;
    }
};

TEST_F(PhotoGalleryTest, PagesHoldFifteenRowsAndThePageButtonsFollowTheRows) {
    struct Case {
        int packages;
        std::vector<std::string> secondPage; // empty: one page only
    };
    // Fifteen packages just fill one page; the sixteenth is the first to need a second.
    const Case cases[] = {{15, {}}, {16, {"P16"}}};
    for (const Case& c : cases) {
        AddPackages("Props" + std::to_string(c.packages), c.packages);
    }
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packages);
        Main().cboPackageCategory.SetText("Props" + std::to_string(c.packages));
        OpenGallery(Main().mnuPhotosByCategory, [&](frmPhotos& f) {
            EXPECT_EQ(f.Caption(), "Props" + std::to_string(c.packages));
            std::vector<std::string> first;
            for (int i = 1; i <= 15; ++i) {
                first.push_back("P" + std::string(i < 10 ? "0" : "") + std::to_string(i));
            }
            EXPECT_EQ(ShownNames(f), first);
            EXPECT_FALSE(f.cmdPrevious.Enabled());
            EXPECT_EQ(f.cmdNext.Enabled(), !c.secondPage.empty());
            if (!c.secondPage.empty()) {
                f.cmdNext.Click();
                // The start is the 1-based number of the page's first row: the second page begins
                // at row 16, which moves into slot 0.
                EXPECT_EQ(f.gPhotoStart, 16);
                EXPECT_EQ(ShownNames(f), c.secondPage);
                EXPECT_TRUE(f.imgPhoto(0).Visible());
                // A slot's entry is the 1-based number of the file it shows, and 0 when the slot
                // has no package.
                EXPECT_EQ(f.gPhotoShown[0], 1);
                EXPECT_EQ(f.gPhotoShown[1], 0);
                EXPECT_FALSE(f.cmdNext.Enabled());
                EXPECT_TRUE(f.cmdPrevious.Enabled());
                // Slot 1 held P02 on the first page and has no row on this one, so neither click
                // may use what it held before.
                f.imgPhoto(1).Click();
                f.imgPhoto(1).DblClick();
                EXPECT_EQ(f.gPhotoShown[1], 0) << "a switched-off slot does not react";
                EXPECT_TRUE(f.IsLoaded());
                f.cmdPrevious.Click();
                // Going back must also make visible again the slots that the second page had
                // hidden.
                EXPECT_EQ(ShownNames(f), first);
                EXPECT_TRUE(f.cmdNext.Enabled());
            }
            f.CancelButton.Click();
        });
    }
}

TEST_F(PhotoGalleryTest, OnlyPackagesWithFilesInTheirImagesDirectoryGetRowsInGalleryOrder) {
    AddPackage("Jets", "Zeta", {{"z.jpg", Qt::red}});
    // A file in a subdirectory of images is enough to give the package a row.
    AddPackage("Jets", "alpha", {{"deep\\a.jpg", Qt::red}});
    AddPackage("Jets", "Bare", {});
    // An images directory with nothing in it gives no row, although the package has a file
    // elsewhere.
    drive.MakeDir("c:\\stowhold\\Jets\\Empty\\images");
    drive.WriteFile("c:\\stowhold\\Jets\\Empty\\readme.txt", "r");
    AddPackage("Props", "Cub", {{"c.jpg", Qt::red}});
    Start();
    OpenGallery(Main().mnuPhotosForAll, [&](frmPhotos& f) {
        EXPECT_EQ(f.Caption(), "All Packages");
        // Categories come first, then names regardless of case: alpha precedes Zeta, which a plain
        // byte comparison would reverse, and Cub follows because Props comes after Jets.
        EXPECT_EQ(ShownNames(f), (std::vector<std::string>{"alpha", "Zeta", "Cub"}));
        // The recorded path is in lower case, unlike the directory Jets it was made from.
        EXPECT_EQ(session.Gallery().gPhotos()[0].files,
                  std::vector<std::string>{"c:\\stowhold\\jets\\alpha\\images\\deep\\a.jpg"});
        f.CancelButton.Click();
    });
}

TEST_F(PhotoGalleryTest, TheFirstPictureIsTheThumbnailAndClicksCycleThroughAllFiles) {
    // The files are given out of order on purpose: the parenthesis sorts before the letters, so
    // the gallery's order is (b).jpg, a.jpg, c.gif, or red, green, blue.
    AddPackage("Jets", "Lear", {{"a.jpg", Qt::green}, {"(b).jpg", Qt::red}, {"c.gif", Qt::blue}});
    Start();
    OpenGallery(Main().mnuPhotosByCategory, [&](frmPhotos& f) {
        const ui::Pixels* thumbnail = f.imgPhoto(0).Picture().DecodedPixels();
        ASSERT_NE(thumbnail, nullptr);
        // The 64 x 48 picture is enlarged with its shape kept: 128 * 64 / 48 is 170.7, rounded to
        // 171.
        EXPECT_EQ(thumbnail->width, 171) << "decoded at the slot's size";
        EXPECT_EQ(thumbnail->height, 128);
        EXPECT_TRUE(Near(ShownColour(f, 0), Qt::red)) << "(b).jpg first";
        f.imgPhoto(0).Click();
        EXPECT_TRUE(Near(ShownColour(f, 0), Qt::green));
        f.imgPhoto(0).Click();
        EXPECT_TRUE(Near(ShownColour(f, 0), Qt::blue));
        EXPECT_EQ(f.gPhotoShown[0], 3);
        // From the third and last file a click wraps round to the first.
        f.imgPhoto(0).Click();
        EXPECT_TRUE(Near(ShownColour(f, 0), Qt::red));
        EXPECT_EQ(f.gPhotoShown[0], 1);
        EXPECT_EQ(f.imgPhoto(0).ToolTipText(), "Lear");
        f.CancelButton.Click();
    });
}

TEST_F(PhotoGalleryTest, AFileThatDoesNotDecodeLeavesItsSlotEmptyWithThePackageName) {
    AddPackage("Jets", "Lear", {{"a.jpg", std::nullopt}, {"b.jpg", Qt::blue}});
    Start();
    OpenGallery(Main().mnuPhotosByCategory, [&](frmPhotos& f) {
        EXPECT_TRUE(f.imgPhoto(0).Visible());
        EXPECT_TRUE(f.imgPhoto(0).Picture().Empty());
        EXPECT_EQ(f.imgPhoto(0).ToolTipText(), "Lear");
        // The file that does not decode still counts as one step, so a single click reaches b.jpg.
        f.imgPhoto(0).Click();
        EXPECT_TRUE(Near(ShownColour(f, 0), Qt::blue));
        f.imgPhoto(0).Click();
        // Back at a.jpg the slot has to be emptied; keeping the blue picture would show the wrong
        // file.
        EXPECT_TRUE(f.imgPhoto(0).Picture().Empty());
        f.CancelButton.Click();
    });
}

TEST_F(PhotoGalleryTest, NoPackageWithPicturesShowsNoGalleryAndLeavesTheListWindowOpen) {
    AddPackage("Jets", "Bare", {});
    Start();
    // Opens the list of the category's packages, which closes when a gallery is really shown. It
    // being visible at the end proves that the check for pictures comes before the closing.
    Main().cmdPackageNames.Click();
    script.ExpectMessage("There are no images to show.", MsgButtons::OK, MsgIcon::Information);
    Main().mnuPhotosForAll.Click();
    script.ExpectMessage("There are no images to show.", MsgButtons::OK, MsgIcon::Information);
    Main().Toolbar1.ButtonClick(Main().Toolbar1.FindButton("PhotoGalleryCategory"));
    script.VerifyDone();
    EXPECT_TRUE(session.MainWindow().Lists().Window().Visible());
}

TEST_F(PhotoGalleryTest, ADoubleClickSelectsAnInstalledPackageWithItsMarkingAndLoadsIt) {
    AddPackage("Jets", "Alpha", {{"a.jpg", Qt::red}});
    AddPackage("Props", "Cub", {{"c.jpg", Qt::red}});
    // A directory of the package's name among the simulator's aircraft makes it count as
    // installed, and the name list then shows it as "< Cub >".
    drive.MakeDir("c:\\fs2002\\aircraft\\Cub");
    Start();
    ASSERT_EQ(Main().cboPackageName.Text(), "Alpha");
    script.ExpectModal<frmPhotos>("frmPhotos", [&](frmPhotos& f) {
        ASSERT_EQ(f.imgPhoto(1).ToolTipText(), "Cub");
        // No Cancel follows: the double click closes the gallery itself when it selects a package.
        f.imgPhoto(1).DblClick();
    });
    Main().Toolbar1.ButtonClick(Main().Toolbar1.FindButton("PhotoGalleryAll"));
    script.VerifyDone();
    EXPECT_EQ(Main().cboPackageCategory.Text(), "Props");
    // The gallery knows the package as plain Cub, so the selection has to find the entry in its
    // marked form.
    EXPECT_EQ(Main().cboPackageName.Text(), "< Cub >");
    // This is the title from the package's aircraft.cfg, so it shows that the package was loaded
    // and not merely named in the list.
    EXPECT_EQ(Main().lblAircraftName2.Caption(), "Cub Props");
    EXPECT_FALSE(session.MainWindow().gSuppressPackageSelect);
}

TEST_F(PhotoGalleryTest, ADoubleClickSelectsTheNameInTheRowsOwnCategory) {
    AddPackage("Jets", "Twin", {{"a.jpg", Qt::red}});
    AddPackage("Props", "Twin", {{"a.jpg", Qt::red}});
    Start();
    for (const char* category : {"Jets", "Props"}) {
        SCOPED_TRACE(category);
        OpenGallery(Main().mnuPhotosForAll, [&](frmPhotos& f) {
            // Both rows are named Twin, with Jets in slot 0 and Props in slot 1. A search by name
            // alone could not tell them apart; the title checked below contains the category and
            // does.
            f.imgPhoto(std::string(category) == "Jets" ? 0 : 1).DblClick();
        });
        EXPECT_EQ(Main().cboPackageCategory.Text(), category);
        EXPECT_EQ(Main().lblAircraftName2.Caption(), std::string("Twin ") + category);
    }
}

TEST_F(PhotoGalleryTest, APackageThatVanishedIsReportedAndTheMainWindowStaysAsItWas) {
    AddPackage("Jets", "Alpha", {{"a.jpg", Qt::red}});
    AddPackage("Props", "Cub", {{"c.jpg", Qt::red}});
    AddPackage("Props", "Moth", {{"m.jpg", Qt::red}});
    Start();
    OpenGallery(Main().mnuPhotosForAll, [&](frmPhotos& f) {
        // Removed while the gallery is open, so that slot 1 still offers a package that is gone.
        std::filesystem::remove_all(drive.HostPath("c:\\stowhold\\Props\\Cub"));
        script.ExpectMessage("The package selected is not in the Stowhold.", MsgButtons::OK,
                             MsgIcon::Exclamation);
        f.imgPhoto(1).DblClick();
        EXPECT_TRUE(f.IsLoaded()) << "the gallery stays open";
        EXPECT_EQ(Main().cboPackageCategory.Text(), "Jets");
        EXPECT_EQ(Main().cboPackageName.Text(), "Alpha");
        EXPECT_EQ(Main().cboPackageName.ListCount(), 1);
        EXPECT_EQ(Main().lblAircraftName2.Caption(), "Alpha Jets");
        EXPECT_FALSE(session.MainWindow().gSuppressPackageSelect);
        // Moth is in the third row. Selecting it shows that the gallery still works after the
        // failed attempt, and it closes the gallery so that the modal call can return.
        f.imgPhoto(2).DblClick();
    });
    EXPECT_EQ(Main().cboPackageName.Text(), "Moth");
}

TEST_F(PhotoGalleryTest, APackagesInCategoryListIsClosedWhileShownAndReopenedForTheNewCategory) {
    AddPackage("Jets", "Alpha", {{"a.jpg", Qt::red}});
    AddPackage("Props", "Cub", {{"c.jpg", Qt::red}});
    Start();
    Main().cmdPackageNames.Click();
    // The reference is used across the closing and reopening: the window is unloaded while the
    // gallery is up and loaded again under the new category.
    mainwindow::frmFileList& list = session.MainWindow().Lists().Window();
    ASSERT_EQ(list.Caption(), "Packages in Jets");
    OpenGallery(Main().mnuPhotosForAll, [&](frmPhotos& f) {
        EXPECT_FALSE(list.IsLoaded());
        f.imgPhoto(1).DblClick();
    });
    EXPECT_TRUE(list.Visible());
    EXPECT_EQ(list.Caption(), "Packages in Props");
    ASSERT_EQ(list.lstFileList.ListCount(), 1);
    EXPECT_EQ(list.lstFileList.List(0), "Cub");

    // The same window now shows a different list, one not tied to a category, which the gallery
    // must leave open.
    session.MainWindow().Lists().ShowPackageList();
    OpenGallery(Main().mnuPhotosForAll, [&](frmPhotos& f) {
        EXPECT_TRUE(list.Visible()) << "other lists stay open";
        f.CancelButton.Click();
    });
    EXPECT_EQ(list.Caption(), "Package List");
}

TEST_F(PhotoGalleryTest, TheGalleryWorksOnTheCollectionAndLeavesTheLoadedPackageAlone) {
    AddPackage("Jets", "Alpha", {{"a.jpg", Qt::red}, {"b.bmp", Qt::red}});
    drive.WriteFile("c:\\stowhold\\Jets\\Alpha\\Panel\\panel.cfg", "[Window00]\r\n");
    drive.WriteFile("c:\\stage\\aircraft.cfg", "[fltsim.0]\r\ntitle=Staged\r\n");
    Start();
    Main().cmdGoToStaging.Click();
    ASSERT_FALSE(session.MainWindow().gStowholdMode);
    OpenGallery(Main().mnuPhotosByCategory, [&](frmPhotos&) {
        // The command has left staging before the gallery appears, so the header has already
        // changed while the gallery is still open.
        EXPECT_EQ(Main().lblHeader.Caption(), "S T O W H O L D");
        session.Gallery().Window().CancelButton.Click();
    });
    EXPECT_TRUE(session.MainWindow().gStowholdMode);
    const store::SlotList& files = session.Packages().State().packageFileList.gPackageFiles;
    // The slot list is live, so its contents are copied here for comparison after the gallery has
    // been used.
    const std::vector<std::string> before(files.Filled().begin(), files.Filled().end());
    // The four are aircraft.cfg, a.jpg, b.bmp and panel.cfg.
    ASSERT_EQ(before.size(), 4U);
    OpenGallery(Main().mnuPhotosForAll, [&](frmPhotos& f) {
        f.imgPhoto(0).Click();
        f.CancelButton.Click();
    });
    EXPECT_EQ(std::vector<std::string>(files.Filled().begin(), files.Filled().end()), before);
    EXPECT_EQ(Main().cboPackageName.Text(), "Alpha");
}

} // namespace
