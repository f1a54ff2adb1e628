/*
 * Drives the notes menu items and toolbar button of a whole program on a temporary drive,
 * creating, reading and deleting sx_note.txt in the Stowhold view and in Staging. The outcome is
 * read from the files on the drive, the calls the recording shell keeps and the message boxes. A
 * box has to be queued in the script before the click that brings it up. Files written before
 * StartProgram are there when the views first load; those written later are followed by a refresh
 * or a change of view.
 */
#include "mainwindow/PackageNotes.h"

#include "tests/app/PackageListTestFixture.h"
#include "tests/app/ShownTexts.h"

#include <string>

namespace apptest {
namespace {

using ui::MsgButtons;
using ui::MsgIcon;

constexpr const char* kNotes = "c:\\stowhold\\A\\One\\Documentation\\sx_note.txt";

class PackageNotesTest : public PackageListFixture {
protected:
    // The base constructor has already made c:\stowhold, and no test has called StartProgram yet,
    // so the package is found at the first load.
    PackageNotesTest() { MakePackage("A", "One"); }

    // Queues the expected box and returns at once, so it has to stand before the click it belongs
    // to.
    void ExpectExclamation(const std::string& text) {
        script.ExpectMessage(text, MsgButtons::OK, MsgIcon::Exclamation);
    }
};

TEST_F(PackageNotesTest, CreatingMakesTheDocumentationDirectoryAnEmptyFileAndOpensIt) {
    StartProgram();
    // Forgets whatever the start recorded, so that the comparison below sees the click alone.
    shell.calls.clear();
    Main().mnuCreateNotes.Click();
    EXPECT_EQ(drive.ReadFile(kNotes), "");
    EXPECT_EQ(shell.calls, std::vector<std::string>{std::string("editor ") + kNotes});
    // The new file is already in the list, though nothing here clicked Refresh.
    EXPECT_GE(Main().lstComponents(7).FindItem("sx_note.txt"), 0);

    shell.calls.clear();
    Main().Toolbar1.ButtonClick(Main().Toolbar1.FindButton("ReadNotes"));
    // Create gives the path with the capitals of A\One\Documentation, while Read gives it as the
    // file list has it, in lower case. Both name the same file.
    EXPECT_EQ(shell.calls,
              std::vector<std::string>{"editor c:\\stowhold\\a\\one\\documentation\\sx_note.txt"});

    ExpectExclamation(shown::kNotesExistMessage);
    Main().mnuCreateNotes.Click();
}

TEST_F(PackageNotesTest, NotesThatNothingOpensAreReportedByName) {
    StartProgram();
    // The shell still records each call but answers that no program is associated. Create has made
    // the file by then: the Read below reports the same file as impossible to open, not as absent.
    shell.opens = false;
    ExpectExclamation("c:\\stowhold\\A\\One\\Documentation\\sx_note.txt could not be opened: "
                      "no program to open it was found.");
    Main().mnuCreateNotes.Click();
    ExpectExclamation("c:\\stowhold\\a\\one\\documentation\\sx_note.txt could not be opened: "
                      "no program to open it was found.");
    Main().mnuReadNotes.Click();
}

// Read and Delete act on the notes file the package holds, wherever its file list has it.
TEST_F(PackageNotesTest, NotesInAnyDirectoryOfThePackageAreReadAndDeletedWhereTheyLie) {
    const struct {
        const char* file;
        bool staging;
        // The path Read is expected to pass on, which is the written path in lower case.
        const char* listed;
    } cases[] = {
        {"c:\\stowhold\\A\\One\\Panel\\SX_NOTE.TXT", false,
         "c:\\stowhold\\a\\one\\panel\\sx_note.txt"},
        {"c:\\stage\\Panel\\SX_NOTE.TXT", true, "c:\\stage\\panel\\sx_note.txt"},
    };
    StartProgram();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        drive.WriteFile("c:\\stage\\aircraft.cfg", "[fltsim.0]\r\n");
        drive.WriteFile(c.file, "theirs");
        if (c.staging) {
            Main().cmdGoToStaging.Click();
        } else {
            Main().cmdRefresh.Click();
        }
        script.ExpectMessage("Notes already exist for this package.", MsgButtons::OK,
                             MsgIcon::Exclamation);
        Main().mnuCreateNotes.Click();
        // Create has to refuse before it makes its own Documentation directory, or an empty one
        // would stay behind in the package.
        EXPECT_FALSE(drive.HostExists("c:\\stage\\Documentation"));
        EXPECT_FALSE(drive.HostExists("c:\\stowhold\\A\\One\\Documentation"));

        shell.calls.clear();
        Main().mnuReadNotes.Click();
        EXPECT_EQ(shell.calls, std::vector<std::string>{std::string("editor ") + c.listed});

        Main().mnuDeleteNotes.Click();
        EXPECT_FALSE(drive.HostExists(c.file));
        script.ExpectMessage("No notes exist for this package.", MsgButtons::OK,
                             MsgIcon::Exclamation);
        Main().mnuReadNotes.Click();
        // Returns to the Stowhold view, where the rounds begin.
        if (c.staging) {
            Main().cmdGoToStowhold.Click();
        }
    }
}

// After a copy to Staging the notes lie below aircraft\<package>\ there.
TEST_F(PackageNotesTest, NotesCopiedToStagingAreReadAndDeletedThere) {
    drive.WriteFile(kNotes, "mine");
    StartProgram();
    // Answering No keeps the package in the collection, which the last check of this test relies
    // on.
    script.ExpectMessage("Done.\r\n\r\nWould you like to remove this package from the stowhold?",
                         MsgButtons::YesNo, MsgIcon::None, ui::MsgAnswer::No);
    session.MainWindow().RunStowholdCommand(mainwindow::StowholdCommand::CopyToStaging);
    Main().cmdGoToStaging.Click();
    const std::string copied = "c:\\stage\\aircraft\\one\\documentation\\sx_note.txt";
    ASSERT_TRUE(drive.Fs().IsFile(copied));

    shell.calls.clear();
    Main().Toolbar1.ButtonClick(Main().Toolbar1.FindButton("ReadNotes"));
    EXPECT_EQ(shell.calls, std::vector<std::string>{"editor " + copied});
    Main().mnuDeleteNotes.Click();
    EXPECT_FALSE(drive.Fs().IsFile(copied));
    // Deleting in Staging must not reach the collection's own notes.
    EXPECT_EQ(drive.ReadFile(kNotes), "mine");
}

TEST_F(PackageNotesTest, DeletingAndReadingWithoutNotesSayThereAreNone) {
    StartProgram();
    ExpectExclamation(shown::kNoNotesMessage);
    Main().mnuReadNotes.Click();
    ExpectExclamation(shown::kNoNotesMessage);
    Main().mnuDeleteNotes.Click();
}

TEST_F(PackageNotesTest, DeletingRefreshesThePackage) {
    // Written before the start, so the notes are in the package's file list from the first load.
    drive.WriteFile(kNotes, "");
    StartProgram();
    ASSERT_GE(Main().lstComponents(7).FindItem("sx_note.txt"), 0);
    Main().mnuDeleteNotes.Click();
    // FindItem gives -1 for a line that is absent, so the list was rebuilt by the deletion itself.
    EXPECT_EQ(Main().lstComponents(7).FindItem("sx_note.txt"), -1);
    ExpectExclamation(shown::kNoNotesMessage);
    Main().mnuReadNotes.Click();
}

TEST_F(PackageNotesTest, EveryNotesItemNeedsAPackageInTheStowholdView) {
    // A category without packages: choosing it leaves nothing selected for the notes items to work
    // on.
    drive.MakeDir("c:\\stowhold\\Empty");
    StartProgram();
    Main().cboPackageCategory.SetText("Empty");
    for (ui::MenuItem* item :
         {&Main().mnuCreateNotes, &Main().mnuDeleteNotes, &Main().mnuReadNotes}) {
        ExpectExclamation(shown::kSelectPackageFirstMessage);
        item->Click();
    }
    EXPECT_FALSE(drive.HostExists("c:\\stowhold\\Empty\\Documentation"));
}

TEST_F(PackageNotesTest, StagingNotesLieInItsDocumentationDirectory) {
    drive.WriteFile("c:\\stage\\aircraft.cfg", "[fltsim.0]\r\n");
    StartProgram();
    Main().cmdGoToStaging.Click();
    ASSERT_EQ(Main().lblHeader.Caption(), shown::kStagingHeader);
    shell.calls.clear();
    Main().mnuCreateNotes.Click();
    EXPECT_EQ(drive.ReadFile("c:\\stage\\Documentation\\sx_note.txt"), "");
    EXPECT_EQ(shell.calls,
              std::vector<std::string>{"editor c:\\stage\\Documentation\\sx_note.txt"});
    // Creating the notes must not switch the window back to the Stowhold view.
    EXPECT_EQ(Main().lblHeader.Caption(), shown::kStagingHeader);
    Main().mnuDeleteNotes.Click();
    EXPECT_FALSE(drive.HostExists("c:\\stage\\Documentation\\sx_note.txt"));
}

TEST_F(PackageNotesTest, ADocumentationPathThatCannotBeMadeIsReportedWithItsNumber) {
    // A plain file holds the name the directory needs, so the directory cannot be made. The
    // command has to stop there: no editor call, and the file keeps its contents.
    drive.WriteFile("c:\\stowhold\\A\\One\\Documentation", "a file");
    StartProgram();
    shell.calls.clear();
    script.ExpectMessage("An error has occurred while creating Notes file.  Error 58",
                         MsgButtons::OK, MsgIcon::None);
    Main().mnuCreateNotes.Click();
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_EQ(drive.ReadFile("c:\\stowhold\\A\\One\\Documentation"), "a file");
}

} // namespace
} // namespace apptest
