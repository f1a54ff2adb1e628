/*
 * Runs whole package loads through a rig over a temporary drive and compares what reaches the
 * recording display, the package state and the scripted prompter. A test first writes its files,
 * then calls LoadStowhold for a stored package or LoadStaging for the staging directory, and reads
 * the outcome from the rig. The doubles for pictures, compression and reduction must be set up
 * before the load, because they answer while it runs. Where a test loads repeatedly on one rig,
 * files and settings from its earlier steps still count.
 */
#include "tests/store/PackageLoadFixture.h"
#include "tests/support/FaultyFileSystem.h"

#include <filesystem>

namespace storetest {
namespace {

using store::PackageLabel;
using store::PictureButton;
using ui::MsgButtons;
using ui::MsgIcon;

// Ends in a backslash because the tests append relative names to it directly.
const std::string kPackage = "c:\\stowhold\\jets\\plane\\";

// TEST_F takes the suite name from its fixture class, so this empty subclass gives the tests a
// suite of their own.
class PackageLoadTest : public PackageLoadFixture {};

// Shared by the load of an empty package and by the reset, which must leave the same display. The
// alias labels are not checked here because they differ: the load writes "None  (No panel)", the
// reset leaves them empty.
void ExpectEmptyDisplay(const RecordingPackageDisplay& display) {
    for (int kind = 0; kind < store::kComponentKindCount; ++kind) {
        EXPECT_FALSE(display.tabs[kind]) << "tab " << kind;
        EXPECT_TRUE(display.lists[kind].empty()) << "list " << kind;
    }
    EXPECT_EQ(display.picture, RecordingPackageDisplay::kPlaceholder);
    EXPECT_EQ(display.toolTip, "No images currently available for viewing.");
    for (PictureButton button : {PictureButton::cmdImgNext, PictureButton::cmdImgPrevious,
                                 PictureButton::cmdFirstImage, PictureButton::cmdDeleteImage}) {
        EXPECT_FALSE(display.Button(button));
    }
    EXPECT_EQ(display.Label(PackageLabel::lblPackageSize), "0 Meg");
    EXPECT_EQ(display.Label(PackageLabel::lblAircraftName1), "");
    EXPECT_EQ(display.Label(PackageLabel::lblAircraftName2), "");
}

TEST_F(PackageLoadTest, AnEmptyPackageShowsNothingButThePlaceholderAndNoAliases) {
    drive.MakeDir(kPackage);
    drive.MakeDir("c:\\staging");
    rig.LoadStowhold(kPackage);

    ExpectEmptyDisplay(rig.display);
    EXPECT_EQ(rig.display.Label(PackageLabel::lblPanelAliasUsed2), "None  (No panel)");
    EXPECT_EQ(rig.display.Label(PackageLabel::lblSoundAliasUsed2), "None  (No sound)");
    EXPECT_EQ(rig.display.caption, "Stowhold Manager");
    // The current image counts from 1, so 0 says that there is no picture.
    EXPECT_EQ(rig.package.gCurrentImage, 0);
    EXPECT_EQ(rig.state.gCompressedSizeMb, "9999");
    EXPECT_FALSE(rig.package.gPackageCompressed);
    EXPECT_FALSE(rig.package.gPackageCompressible);
}

TEST_F(PackageLoadTest, PictureButtonsFollowTheNumberOfPictures) {
    drive.WriteFile(kPackage + "images\\one.jpg", "x");
    rig.LoadStowhold(kPackage);
    EXPECT_TRUE(rig.display.tabs[store::kImages]);
    // Deleting needs one picture, moving between pictures needs two, so with a single file this is
    // the only button enabled.
    EXPECT_TRUE(rig.display.Button(PictureButton::cmdDeleteImage));
    EXPECT_FALSE(rig.display.Button(PictureButton::cmdImgNext));
    EXPECT_FALSE(rig.display.Button(PictureButton::cmdImgPrevious));
    EXPECT_FALSE(rig.display.Button(PictureButton::cmdFirstImage));
    EXPECT_EQ(rig.package.gCurrentImage, 1);
    EXPECT_EQ(rig.display.toolTip, "one.jpg");

    drive.WriteFile(kPackage + "images\\two.gif", "x");
    // Loading the same package again must count its pictures afresh; with two files all four
    // buttons turn on.
    rig.LoadStowhold(kPackage);
    for (PictureButton button : {PictureButton::cmdImgNext, PictureButton::cmdImgPrevious,
                                 PictureButton::cmdFirstImage, PictureButton::cmdDeleteImage}) {
        EXPECT_TRUE(rig.display.Button(button));
    }
}

TEST_F(PackageLoadTest, AFirstPictureThatDoesNotDecodeShowsThePlaceholderUnderItsName) {
    drive.WriteFile(kPackage + "images\\broken.jpg", "not a picture");
    // The double compares bare names, so the directory is left out.
    rig.pictures.rejected = {"broken.jpg"};
    rig.LoadStowhold(kPackage);
    EXPECT_EQ(rig.display.picture, RecordingPackageDisplay::kPlaceholder);
    EXPECT_EQ(rig.display.toolTip, "broken.jpg");
    // The load does not skip a picture that fails: it stays the current one and keeps its tab and
    // tool tip, and only the image itself is replaced.
    EXPECT_EQ(rig.package.gCurrentImage, 1);
    EXPECT_TRUE(rig.display.tabs[store::kImages]);
}

// The size is the one the walk listed, like the component lists it is shown with.
TEST_F(PackageLoadTest, AFileThatVanishesAfterTheWalkCountsAsListed) {
    WriteSized(kPackage + "images\\a.jpg", 1000);
    WriteSized(kPackage + "docs\\big.txt", 2'000'000);
    // This hook removes the big file while the load is running. The listed sizes add up to
    // 2,001,000 bytes, which is 1.95 and shows as "2 Meg"; a total taken from the files still on
    // disk would be 1,000 bytes and show as "0 Meg".
    rig.pictures.meanwhile = [this] {
        std::filesystem::remove(drive.HostPath(kPackage + "docs\\big.txt"));
    };
    rig.LoadStowhold(kPackage);
    EXPECT_EQ(rig.display.Label(PackageLabel::lblPackageSize), "2 Meg");
    EXPECT_EQ(rig.display.lists[store::kDocumentation], std::vector<std::string>{"big.txt"});
}

TEST_F(PackageLoadTest, TheExecutableNoticeComesOnceAndOnlyForStaging) {
    drive.WriteFile("c:\\staging\\sub\\setup.exe", "x");
    drive.WriteFile("c:\\staging\\other.exe", "x");
    // Two executables lie in Staging but one message is scripted, so a notice for each file would
    // not fit the script.
    prompter.ExpectMessage(kExecutableFoundText, MsgButtons::OK, MsgIcon::Information);
    rig.LoadStaging(false);
    prompter.VerifyDone();
    // The list holds bare names in sorted order, whatever directory a file came from.
    EXPECT_EQ(rig.display.lists[store::kUnrecognized],
              (std::vector<std::string>{"other.exe", "setup.exe"}));

    // No message is scripted from here on, neither for the load with true nor for the stored
    // package below, yet the executables must still be listed.
    rig.LoadStaging(true);
    EXPECT_EQ(rig.display.lists[store::kUnrecognized].size(), 2u);

    drive.WriteFile(kPackage + "setup.exe", "x");
    rig.LoadStowhold(kPackage);
    EXPECT_EQ(rig.display.lists[store::kUnrecognized], std::vector<std::string>{"setup.exe"});
}

struct SizeCase {
    // 64 bits wide because a package may exceed the signed 32-bit range, as the case of
    // 3,000,000,000 bytes does.
    std::int64_t bytes;
    std::int32_t meg;
};

// One Meg is 1,024,000 bytes here. Exact halves show the rounding: 512,000 is 0.5 and gives 0,
// 1,536,000 is 1.5 and gives 2, 2,560,000 is 2.5 and gives 2 again. Just above a half, 513,000
// already gives 1.
TEST(PackageSize, BytesBecomeMegWithAHalfRoundedToEven) {
    const std::vector<SizeCase> cases = {
        {0, 0},         {500'000, 0},   {512'000, 0},   {513'000, 1},          {1'536'000, 2},
        {2'560'000, 2}, {1'024'000, 1}, {3'584'000, 4}, {3'000'000'000, 2930},
    };
    for (const SizeCase& c : cases) {
        EXPECT_EQ(store::BytesToMeg(c.bytes), c.meg) << c.bytes;
    }
}

TEST_F(PackageLoadTest, TheSizeCountsEveryClassifiedFile) {
    WriteSized(kPackage + "images\\a.jpg", 500'000);
    WriteSized(kPackage + "doc\\a.txt", 1'000'000);
    // Counting this file would raise the total to 6,536,000 bytes and the label to "6 Meg".
    WriteSized(kPackage + "mypanel.cfg", 5'000'000); // on no tab: not counted
    // These last bytes bring the sum to 1,536,000, exactly 1.5, which rounds to 2. Without them
    // 1,500,000 bytes would give 1, so a small file left out of the sum is noticed.
    WriteSized(kPackage + "texture\\a.bmp", 36'000);
    rig.LoadStowhold(kPackage);
    EXPECT_EQ(rig.package.gPackageSizeMb, 2);
    EXPECT_EQ(rig.display.Label(PackageLabel::lblPackageSize), "2 Meg");
}

struct CompressionCase {
    const char* name;
    bool archive;       // the first .bmp or .gau met is a ZIP archive
    const char* marker; // nullptr: no marker file
    const char* label;
};

TEST_F(PackageLoadTest, TheSizeLabelTellsTheCompressedSize) {
    // The marker's text counts only when the probed file is an archive, and then only up to the
    // comma. An archive without a marker is still called compressed, but without a size.
    const std::vector<CompressionCase> cases = {
        {"marked", true, "12 Meg, 2020\r\n", "0 Meg (12 Meg compressed)"},
        {"unmarked", true, nullptr, "0 Meg (compressed)"},
        {"notarchive", false, "12 Meg\r\n", "0 Meg"},
    };
    for (const CompressionCase& c : cases) {
        // Each case gets its own directory, so the marker file of one case cannot influence the
        // next.
        const std::string dir = std::string("c:\\stowhold\\jets\\") + c.name + "\\";
        drive.WriteFile(dir + "texture\\a.bmp", "x");
        drive.WriteFile(dir + "gauges\\b.gau", "x");
        // The first matching file decides for the whole package. The .bmp is never entered as an
        // archive, so probing it instead would make the archive cases fail.
        if (c.archive) {
            rig.compression.archives.insert(dir + "gauges\\b.gau"); // gauges\ is walked first
        }
        if (c.marker != nullptr) {
            drive.WriteFile(dir + "SX_Compression.txt", c.marker);
        }
        rig.LoadStowhold(dir);
        EXPECT_EQ(rig.display.Label(PackageLabel::lblPackageSize), c.label) << c.name;
        EXPECT_EQ(rig.package.gPackageCompressed, c.archive) << c.name;
        EXPECT_TRUE(rig.package.gPackageCompressible) << c.name;
    }
    // The probes add up over the three loads, so three entries mean that the second candidate file
    // of each package was not probed.
    EXPECT_EQ(rig.compression.probed.size(), cases.size()) << "one probe per load";

    rig.loader.ResetPackageDisplay();
    EXPECT_EQ(rig.display.Label(PackageLabel::lblPackageSize), "0 Meg");
}

// The reduction's answer that it changed Staging starts the load again, once, and the second
// load runs to its end.
TEST_F(PackageLoadTest, AReductionThatChangedStagingStartsTheLoadAgainOnce) {
    drive.WriteFile("c:\\staging\\plane\\aircraft.cfg",
                    "[fltsim.0]\r\ntitle=A\r\n[fltsim.1]\r\ntitle=B\r\n");
    drive.WriteFile("c:\\staging\\plane\\texture.b\\b.jpg", "p");
    // This answer stays set for the second load too, so the load itself must stop after one
    // restart; otherwise it would go on repeating.
    rig.reduction.outcome.changed = true;
    rig.reduction.action = [this](const std::string&) {
        // The reduction is called twice, and the second time the file is already gone, so deleting
        // it without this check would be an error in the test.
        if (drive.HostExists("c:\\staging\\plane\\texture.b\\b.jpg")) {
            drive.Fs().DeleteFile("c:\\staging\\plane\\texture.b\\b.jpg");
        }
    };
    rig.LoadStaging();
    EXPECT_EQ(rig.reduction.calls,
              (std::vector<std::string>{"select c:\\staging\\plane\\aircraft.cfg",
                                        "select c:\\staging\\plane\\aircraft.cfg"}));
    // The picture was on disk when the first load began, so an empty column shows that the lists
    // come from the second load.
    EXPECT_TRUE(rig.Column(store::kImages).empty());
    EXPECT_EQ(rig.display.Label(PackageLabel::lblAircraftName2), "MULTI");
}

// Each failure was reported where it happened; the answer lets the command that loaded Staging
// end without its success text.
TEST_F(PackageLoadTest, AStagingLoadAnswersWhetherEveryChangeItMadeSucceeded) {
    drive.WriteFile("c:\\staging\\aircraft.cfg", "[fltsim.0]\r\ntitle=Cub\r\n");
    EXPECT_TRUE(rig.LoadStaging());
    // The files are the same as in the load before; only the reduction's answer turns the result
    // to false.
    rig.reduction.outcome.failed = true;
    EXPECT_FALSE(rig.LoadStaging()) << "the reduction failed";

    // A second rig over the faulty file system keeps the failed reduction set above out of this
    // part, so the duplicate alone must cause the false answer.
    testsupport::FaultyFileSystem fs(drive.Fs());
    LoadRig faulty(fs, prompter);
    for (const char* dir : {"a", "b"}) {
        const std::string wave = std::string("c:\\staging\\") + dir + "\\same.wav";
        drive.WriteFile(wave, "wave");
        // Name, content and time all agree, which makes the two files duplicates.
        SetTime(wave, 0);
    }
    // Of the two copies the load tries to remove the one in b, so the failure is set for exactly
    // that path.
    fs.FailOn(testsupport::FaultyOperation::Delete, "c:\\staging\\b\\same.wav");
    prompter.ExpectMessage("There was a problem removing file c:\\staging\\b\\same.wav - It may be "
                           "set to READ-ONLY mode (i.e. it is on a CD) or it may still be in use.  "
                           "Check the file properties.",
                           MsgButtons::OK, MsgIcon::Exclamation);
    EXPECT_FALSE(faulty.LoadStaging()) << "a duplicate stayed";
}

struct HandOverCase {
    const char* name;
    const char* aircraftCfg;
    std::vector<std::string> calls;
    const char* shownName;
};

TEST_F(PackageLoadTest, AStagingAircraftCfgGoesToTheReductionAStoredOneNever) {
    // The number of titles picks the call: several go to "select", one goes to "defaults", and
    // none leads to no call and no shown name.
    const std::vector<HandOverCase> cases = {
        {"several",
         "[fltsim.0]\r\ntitle=A\r\n[fltsim.1]\r\ntitle=B\r\n",
         {"select c:\\staging\\plane\\aircraft.cfg"},
         "MULTI"},
        {"one",
         "[fltsim.0]\r\ntitle=Cub\r\n",
         {"defaults c:\\staging\\plane\\aircraft.cfg"},
         "Cub"},
        {"untitled", "[general]\r\n", {}, ""},
    };
    for (const HandOverCase& c : cases) {
        drive.WriteFile("c:\\staging\\plane\\aircraft.cfg", c.aircraftCfg);
        // The recorder keeps calls from earlier loads, so it is emptied before each load that is
        // compared.
        rig.reduction.calls.clear();
        rig.LoadStaging();
        EXPECT_EQ(rig.reduction.calls, c.calls) << c.name;
        EXPECT_EQ(rig.display.Label(PackageLabel::lblAircraftName2), c.shownName) << c.name;
        // The caption in front of the name appears only together with a name.
        EXPECT_EQ(rig.display.Label(PackageLabel::lblAircraftName1),
                  *c.shownName == '\0' ? "" : "Aircraft Name:")
            << c.name;

        // The same text stored as a package must show the same name without a single call to the
        // reduction.
        drive.WriteFile(kPackage + "aircraft.cfg", c.aircraftCfg);
        rig.reduction.calls.clear();
        rig.LoadStowhold(kPackage);
        EXPECT_TRUE(rig.reduction.calls.empty()) << c.name;
        EXPECT_EQ(rig.display.Label(PackageLabel::lblAircraftName2), c.shownName) << c.name;
    }
}

TEST_F(PackageLoadTest, StagingHoldingOnlyAnEmptyDirectoryGetsTheCaptionNote) {
    // A directory without files is enough for the note, although its text speaks of files.
    drive.MakeDir("c:\\staging\\empty");
    rig.LoadStaging();
    EXPECT_EQ(rig.display.caption, "Stowhold Manager     (Staging Contains Files)");
}

TEST_F(PackageLoadTest, AResetEmptiesTheLoadedPackageAndItsDisplay) {
    drive.WriteFile(kPackage + "aircraft.cfg", "title=Cub\r\n");
    drive.WriteFile(kPackage + "images\\a.jpg", "x");
    drive.WriteFile(kPackage + "images\\b.jpg", "x");
    drive.WriteFile(kPackage + "panel\\panel.cfg", "alias=x\\panel\r\n");
    rig.LoadStowhold(kPackage);
    // The keys are switched on by hand so that the reset has something to switch off.
    for (const char* key : store::kPackageToolbarKeys) {
        rig.display.toolbar[key] = true;
    }

    rig.loader.ResetPackageDisplay();

    ExpectEmptyDisplay(rig.display);
    // A reset leaves no alias text at all, unlike the load of an empty package, which writes "None
    // (No panel)".
    EXPECT_EQ(rig.display.Label(PackageLabel::lblPanelAliasUsed2), "");
    for (const char* key : store::kPackageToolbarKeys) {
        EXPECT_FALSE(rig.display.toolbar[key]) << key;
    }
    // The columns and the file list hold the package behind the display, so clearing the visible
    // lists alone would not be enough.
    for (int kind = 0; kind < store::kComponentKindCount; ++kind) {
        EXPECT_TRUE(rig.Column(kind).empty());
    }
    EXPECT_TRUE(rig.PackageFiles().empty());
    EXPECT_EQ(rig.readerState.gAircraftTitle, "");
    EXPECT_EQ(rig.readerState.gCfgLineCount, -1);
}

} // namespace
} // namespace storetest
