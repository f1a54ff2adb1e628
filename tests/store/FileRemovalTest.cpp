/*
 * Runs the removal and the directory walks against a temporary drive and checks the outcome on the
 * host disk, in the scripted messages and in the counters of the test doubles. A test lays out a
 * tree, scripts the messages it expects, calls the removal and then looks at what is left. The
 * removal takes its file list from the walks, so the walks' limits also decide what gets deleted.
 * Where a disk operation has to fail, a faulty file system is wrapped around the drive and handed
 * to a separately built removal. Messages must be scripted before the call that shows them.
 */
#include "tests/store/StoreFixture.h"
#include "tests/support/FaultyFileSystem.h"

#include <functional>
#include <gmock/gmock.h>

namespace storetest {
namespace {

using ::testing::IsEmpty;

constexpr const char* kRemoveDirectoryProblem =
    "There was a problem removing a directory.  The directory or files contained in it may be set "
    "to READ ONLY mode (i.e. they're on a CD ROM).";

class FileRemovalTest : public StoreFixture {
protected:
    // Answers whether the program ended.
    bool EmptyEndsProgram(const std::string& dir) {
        // The end of the program arrives as a thrown ui::ProgramEnded, so it is caught here and
        // turned into an answer. Other exceptions pass through and fail the test. The result of
        // EmptyDirTree is dropped; a test that needs it calls the removal directly.
        try {
            removal.EmptyDirTree(dir);
        } catch (const ui::ProgramEnded&) {
            return true;
        }
        return false;
    }
};

TEST_F(FileRemovalTest, WalksAndTheRemovalLetTheWindowPaintAndTakeNoInputMeanwhile) {
    for (const char* dir : {"panel", "sound", "texture"}) {
        for (int i = 0; i < 5; ++i) {
            drive.WriteFile(std::string("c:\\pkg\\") + dir + "\\f" + std::to_string(i) + ".bmp",
                            "x");
        }
    }
    // Each look at the clock finds 30 ms more: every entry takes that long.
    pump.step = std::chrono::milliseconds(30);
    // The order matters: the removal empties the tree, so it has to come after the runs that need
    // the fifteen files.
    const std::vector<std::pair<const char*, std::function<void()>>> runs = {
        {"file search",
         [&] {
             walks.FindPackageFiles("c:\\pkg\\", {"bmp", store::kByExtension});
         }},
        {"directory listing", [&] { walks.ListSubdirectories("c:\\pkg\\", false); }},
        {"search of a listing",
         [&] {
             // This listing is part of the measured run too, so its pumps count together with
             // those of the search over its result.
             const auto files = walks.ListPackageFiles("c:\\pkg\\");
             walks.SearchListedFiles(files, {"bmp", store::kByExtension}, {});
         }},
        {"removal", [&] { EXPECT_TRUE(removal.EmptyDirTree("c:\\pkg\\")); }}};
    for (const auto& [name, run] : runs) {
        // The pump counts on through the whole test, so each run is judged by the difference from
        // its own start.
        const int before = pump.pumped;
        run();
        // Fifteen files in three directories: at least every other entry.
        EXPECT_GE(pump.pumped - before, 8) << name;
        // A pump outside the busy state would let the user's input through in the middle of a
        // walk.
        EXPECT_EQ(pump.pumpedWhileIdle, 0) << name;
    }
    // The busy state has to be given back after the last run, or the window would go on refusing
    // input.
    EXPECT_FALSE(pump.Busy());
}

TEST_F(FileRemovalTest, APathThatIsNotASafeTreeEndsTheProgramAndDeletesNothing) {
    drive.WriteFile("c:\\x\\keep.txt", "keep");
    drive.WriteFile("c:\\fs\\aircraft\\plane\\keep.txt", "keep");
    drive.WriteFile("c:\\a\\keep.txt", "keep");
    // Each entry breaks one form the removal insists on: a drive letter, colon and backslash, at
    // least one directory below the root, a closing backslash, and no segment that is empty,
    // blank, dots or led by a space. "c:\x" lacks just the closing backslash and "c:x\" the one
    // after the colon, although c:\x exists.
    const char* refused[] = {
        "c:\\",        "c:\\\\x\\",    "c:\\ x\\",
        "x\\stage\\",  "\\\\srv\\x\\", "c:\\fs\\aircraft\\\\",
        "c:\\a\\..\\", "c:\\a\\.\\",   "c:\\...\\",
        "c:\\a\\ \\",  "c:\\a/..\\",   "c:\\x",
        "c:x\\",
    };
    for (const char* dir : refused) {
        // Scripted anew for each path, because each refusal shows the message once.
        prompter.ExpectMessage("Critical error.  Please restart Stowhold Manager and verify that "
                               "your Staging, Stowhold and MSFS directory locations are set up "
                               "correctly.",
                               ui::MsgButtons::OK, ui::MsgIcon::Critical);
        EXPECT_TRUE(EmptyEndsProgram(dir)) << dir;
        prompter.VerifyDone();
    }
    // One call for each path shows that the main window was told to end, beyond the exception
    // being thrown.
    EXPECT_EQ(mainWindow.endProgramCalls, static_cast<int>(std::size(refused)));
    EXPECT_TRUE(drive.HostExists("c:\\x\\keep.txt"));
    EXPECT_TRUE(drive.HostExists("c:\\fs\\aircraft\\plane\\keep.txt"));
    EXPECT_TRUE(drive.HostExists("c:\\a\\keep.txt"));
}

TEST_F(FileRemovalTest, EmptyingRemovesEverythingBelowAndKeepsTheDirectory) {
    drive.WriteFile("c:\\staging\\aircraft.cfg", "a");
    drive.WriteFile("c:\\staging\\Aircraft\\My Plane\\Panel\\panel.cfg", "p");
    drive.WriteFile("c:\\staging\\gauges\\g.gau", "g");
    drive.MakeDir("c:\\staging\\sound\\empty");
    drive.WriteFile("c:\\staging\\.hidden", "h");
    // A read-only file is an ordinary case for the removal: it must go without a message.
    drive.Fs().SetAttributes("c:\\staging\\gauges\\g.gau", platform::kAttrReadOnly);

    EXPECT_FALSE(EmptyEndsProgram("c:\\staging\\"));

    EXPECT_TRUE(drive.HostExists("c:\\staging"));
    // A hidden file is not seen, so its directory stays too.
    EXPECT_THAT(drive.Fs().ListDirectory("c:\\staging\\", true), testing::SizeIs(1));
    // With one entry left in the full listing, this is the one, so the read-only gauge, the nested
    // folders and the empty folder are gone.
    EXPECT_TRUE(drive.HostExists("c:\\staging\\.hidden"));
}

// A removal or a listing inside a package load, by the reduction of the Staging
// aircraft.cfg, changes nothing the load reads afterwards.
TEST_F(FileRemovalTest, ListingsAndTheRemovalLeaveTheLoadsSearchListAlone) {
    drive.WriteFile("c:\\staging\\Model\\m.mdl", "m");
    drive.WriteFile("c:\\staging\\Panel\\panel.cfg", "p");
    // Stands in for a load under way: one path is already in the shared list when the walk and the
    // removal run.
    state.foundFileList.Reset(state.gMaxFiles);
    state.foundFileList.Append("c:\\staging\\aircraft.cfg");

    // The paths keep the case found on disk and carry no closing backslash, although the starting
    // directory is given with one.
    EXPECT_THAT(walks.ListSubdirectories("c:\\staging\\", false).paths,
                testing::ElementsAre("c:\\staging\\Model", "c:\\staging\\Panel"));
    EXPECT_TRUE(removal.EmptyDirTree("c:\\staging\\"));

    EXPECT_THAT(drive.Fs().ListDirectory("c:\\staging\\"), IsEmpty());
    EXPECT_THAT(Found(), testing::ElementsAre("c:\\staging\\aircraft.cfg"));
    // The count runs one ahead of the stored paths, so a single appended path gives 2. A walk that
    // appended to this list would raise it.
    EXPECT_EQ(state.foundFileList.gFoundCount, 2);
}

TEST_F(FileRemovalTest, ALinkInsideTheTreeIsRemovedAsALink) {
    drive.WriteFile("c:\\outside\\dir\\target.txt", "target");
    drive.WriteFile("c:\\outside\\file.txt", "file");
    drive.WriteFile("c:\\staging\\sub\\own.txt", "own");
    drive.MakeLink("c:\\staging\\sub\\dirlink", "c:\\outside\\dir");
    drive.MakeLink("c:\\staging\\filelink.txt", "c:\\outside\\file.txt");
    // The read-only mark sits on the target. A removal that cleared attributes through the link
    // would strip it there, which the last check would show.
    drive.Fs().SetAttributes("c:\\outside\\file.txt", platform::kAttrReadOnly);

    EXPECT_FALSE(EmptyEndsProgram("c:\\staging\\"));

    EXPECT_THAT(drive.Fs().ListDirectory("c:\\staging\\"), IsEmpty());
    // The contents are compared, not just the names, so a target that was emptied or rewritten
    // through its link would be noticed as well.
    EXPECT_EQ(drive.ReadFile("c:\\outside\\dir\\target.txt"), "target");
    EXPECT_EQ(drive.ReadFile("c:\\outside\\file.txt"), "file");
    EXPECT_EQ(drive.Fs().GetAttributes("c:\\outside\\file.txt") & platform::kAttrReadOnly,
              platform::kAttrReadOnly);
}

TEST_F(FileRemovalTest, DeletingClearsAttributesAndAMissingFileIsNoError) {
    drive.WriteFile("c:\\stage\\locked.txt", "x");
    drive.Fs().SetAttributes("c:\\stage\\locked.txt",
                             platform::kAttrReadOnly | platform::kAttrHidden);

    removal.DeleteFileForced("c:\\stage\\locked.txt");
    // Two ways of being missing: here the directory exists and the file does not, in the next call
    // the directory is missing too. Neither has a message scripted.
    removal.DeleteFileForced("c:\\stage\\never.txt");
    removal.DeleteFileForced("c:\\nowhere\\never.txt");

    EXPECT_FALSE(drive.HostExists("c:\\stage\\locked.txt"));
}

TEST_F(FileRemovalTest, AReadOnlyFileOnAReadOnlyMediumIsReportedAndStays) {
    drive.WriteFile("c:\\cd\\Stuck.txt", "x");
    drive.Fs().SetAttributes("c:\\cd\\Stuck.txt", platform::kAttrReadOnly);
    // As on a CD, neither the attributes nor the file can be changed.
    testsupport::FaultyFileSystem cd(drive.Fs());
    // The paths are given in lower case while the file is Stuck.txt and the call below says c:\CD,
    // so the faults have to match without regard to case.
    cd.FailOn(testsupport::FaultyOperation::SetAttributes, "c:\\cd\\stuck.txt")
        .FailOn(testsupport::FaultyOperation::Delete, "c:\\cd\\stuck.txt");
    store::FileRemoval cdRemoval{cd, prompter, mainWindow, walks, pump};

    // The message names the path as the caller wrote it, with CD in capitals, not as it is stored
    // on the drive.
    prompter.ExpectMessage("There was a problem removing file c:\\CD\\Stuck.txt - It may be set to "
                           "READ-ONLY mode (i.e. it is on a CD) or it may still be in use.  Check "
                           "the file properties.",
                           ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    cdRemoval.DeleteFileForced("c:\\CD\\Stuck.txt");

    EXPECT_TRUE(drive.HostExists("c:\\cd\\Stuck.txt"));
}

TEST_F(FileRemovalTest, DirectoriesThatCannotBeRemovedAreReportedOneByOne) {
    drive.WriteFile("c:\\stage\\a\\one.txt", "1");
    drive.WriteFile("c:\\stage\\b\\two.txt", "2");
    drive.WriteFile("c:\\stage\\c\\three.txt", "3");
    drive.WriteFile("c:\\stage\\d\\four.txt", "4");
    // Files beyond the list's room stay, and so does their directory.
    state.gMaxFiles = 3;
    testsupport::FaultyFileSystem media(drive.Fs());
    // The limit of 3 leaves one.txt, two.txt and three.txt in the list and four.txt outside it. Of
    // the three, two.txt cannot be deleted, so b and d both stay filled, for different reasons.
    media.FailOn(testsupport::FaultyOperation::Delete, "c:\\stage\\b\\two.txt");
    // The walks and the removal are built on the same faulty file system, so that listing and
    // deleting go through one view of the disk.
    store::DirectoryWalks mediaWalks{media, state, readers, pump};
    store::FileRemoval mediaRemoval{media, prompter, mainWindow, mediaWalks, pump};

    prompter.ExpectMessage(
        "There was a problem removing file c:\\stage\\b\\two.txt - It may be set "
        "to READ-ONLY mode (i.e. it is on a CD) or it may still be in use.  "
        "Check the file properties.",
        ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    // One message for b and one for d. They come after the file's message, since files are deleted
    // before directories are tried.
    prompter.ExpectMessage(kRemoveDirectoryProblem, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    prompter.ExpectMessage(kRemoveDirectoryProblem, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    mediaRemoval.EmptyDirTree("c:\\stage\\");

    EXPECT_FALSE(drive.HostExists("c:\\stage\\a"));
    EXPECT_TRUE(drive.HostExists("c:\\stage\\b\\two.txt"));
    EXPECT_FALSE(drive.HostExists("c:\\stage\\c"));
    EXPECT_TRUE(drive.HostExists("c:\\stage\\d\\four.txt"));
    // The four calls are a, b, c and d: a failure does not end the round, and c:\stage itself is
    // not tried.
    EXPECT_EQ(media.Calls(testsupport::FaultyOperation::RemoveDirectory), 4);
}

} // namespace
} // namespace storetest
