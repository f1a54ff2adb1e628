/*
 * Covers what the user can do with a package's files in the main window: open them, delete them
 * and explore their folder. The fixture puts three documents into package One, and the tests
 * select them in the list and send keys or clicks. Openings are checked against the shell's
 * recorded calls, deletions against the drive and the list. The last test leaves the window out
 * and calls the opening function directly, with a shell whose answers it sets.
 */
#include "mainwindow/ComponentFiles.h"

#include "mainwindow/PackageFileOpening.h"
#include "tests/app/PackageListTestFixture.h"
#include "tests/app/ShownTexts.h"
#include "ui/ListBox.h"

#include <string>

namespace apptest {
namespace {

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;

// Index of the list in which the three text files of the fixture appear.
constexpr int kDocuments = 7;

class ComponentFilesTest : public PackageListFixture {
protected:
    ComponentFilesTest() {
        drive.WriteFile("c:\\stowhold\\A\\One\\readme.txt", "r");
        drive.WriteFile("c:\\stowhold\\A\\One\\file_id.diz", "d");
        drive.WriteFile("c:\\stowhold\\A\\One\\notes.1st", "n");
    }

    ui::ListBox& Documents() { return Main().lstComponents(kDocuments); }

    // The assertion stops here when the item is missing, so -1 is not passed on as a selection.
    // The calls are cleared afterwards so that a test sees only what its own action caused.
    void MakeCurrent(const std::string& item) {
        const int index = Documents().FindItem(item);
        ASSERT_GE(index, 0) << item;
        Documents().UserSelect({index}, index);
        shell.calls.clear();
    }

    void GoToStaging() {
        Main().cmdGoToStaging.Click();
        // Later steps are meaningful only in staging, so a failed switch is reported here.
        ASSERT_EQ(Main().lblHeader.Caption(), shown::kStagingHeader);
    }
};

TEST_F(ComponentFilesTest, NotepadTakesOnlyTheThreeTextExtensionsInTheirListedCase) {
    StartProgram();
    // The lower-case .txt file goes to its associated program and the other two to the editor. The
    // paths come out in lower case although the folders were written as A\One.
    const std::pair<const char*, const char*> cases[] = {
        {"notes.1st", "editor c:\\stowhold\\a\\one\\notes.1st"},
        {"file_id.diz", "editor c:\\stowhold\\a\\one\\file_id.diz"},
        {"readme.txt", "document c:\\stowhold\\a\\one\\readme.txt"}};
    for (auto [item, call] : cases) {
        MakeCurrent(item);
        Documents().DblClick();
        EXPECT_EQ(shell.calls, std::vector<std::string>{call}) << item;
    }
}

TEST_F(ComponentFilesTest, AnyCharacterKeyOpensTheCurrentFileAndOtherKeysDownDoNothing) {
    StartProgram();
    MakeCurrent("readme.txt");
    // The letter has no meaning of its own. Exactly one call is expected after both keys, so the
    // Return key down added none.
    Documents().KeyPress('q');
    Documents().KeyDown(ui::kKeyReturn, 0);
    EXPECT_EQ(shell.calls, std::vector<std::string>{"document c:\\stowhold\\a\\one\\readme.txt"});
    EXPECT_TRUE(drive.HostExists("c:\\stowhold\\A\\One\\readme.txt"));
}

TEST_F(ComponentFilesTest, AnEmptyListOpensNothing) {
    StartProgram();
    shell.calls.clear();
    // None of the fixture's files belongs in this list, so there is no current item to open.
    Main().lstComponents(2).DblClick();
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(ComponentFilesTest, DeleteAsksWithThePluralWordingThenDeletesAndReloads) {
    StartProgram();
    MakeCurrent("readme.txt");
    script.ExpectMessage("Are you sure you want to delete the 1 files selected?", MsgButtons::YesNo,
                         MsgIcon::None, MsgAnswer::Yes);
    Documents().KeyDown(ui::kKeyDelete, 0);
    EXPECT_FALSE(drive.HostExists("c:\\stowhold\\A\\One\\readme.txt"));
    // The deleted name must leave the list too while its neighbour stays, which shows a reload and
    // not just a removal on disk.
    EXPECT_EQ(Documents().FindItem("readme.txt"), -1);
    EXPECT_GE(Documents().FindItem("notes.1st"), 0);
}

TEST_F(ComponentFilesTest, DeleteOfSeveralFilesCountsThemAndNoKeepsThem) {
    StartProgram();
    const int first = Documents().FindItem("readme.txt");
    const int second = Documents().FindItem("notes.1st");
    Documents().UserSelect({first, second}, second);
    script.ExpectMessage("Are you sure you want to delete the 2 files selected?", MsgButtons::YesNo,
                         MsgIcon::None, MsgAnswer::No);
    Documents().KeyDown(ui::kKeyDelete, 0);
    EXPECT_TRUE(drive.HostExists("c:\\stowhold\\A\\One\\readme.txt"));

    // The selection is not made again, so the count of 2 also shows that answering No left it as
    // it was.
    script.ExpectMessage("Are you sure you want to delete the 2 files selected?", MsgButtons::YesNo,
                         MsgIcon::None, MsgAnswer::Yes);
    Documents().KeyDown(ui::kKeyDelete, 0);
    EXPECT_FALSE(drive.HostExists("c:\\stowhold\\A\\One\\readme.txt"));
    EXPECT_FALSE(drive.HostExists("c:\\stowhold\\A\\One\\notes.1st"));
    EXPECT_TRUE(drive.HostExists("c:\\stowhold\\A\\One\\file_id.diz"));
}

TEST_F(ComponentFilesTest, DeleteWithoutSelectionAsksForOne) {
    StartProgram();
    // Clears both the selection and the current item, so neither can serve as the file to delete.
    Documents().UserSelect({}, -1);
    script.ExpectMessage(shown::kSelectFileToDeleteMessage, MsgButtons::OK, MsgIcon::Exclamation);
    Documents().KeyDown(ui::kKeyDelete, 0);
}

TEST_F(ComponentFilesTest, AnInstalledPackageRefusesDeletionBeforeTheSelectionIsCounted) {
    drive.MakeDir("c:\\fs2002\\aircraft\\One");
    StartProgram();
    // With nothing selected, two refusals are possible. Only the one about the installed package
    // is scripted, which fixes the order of the checks.
    Documents().UserSelect({}, -1);
    script.ExpectMessage(shown::kInstalledNoDeletionMessage, MsgButtons::OK, MsgIcon::Information);
    Documents().KeyDown(ui::kKeyDelete, 0);
}

TEST_F(ComponentFilesTest, StagingDeletesEvenWhenAPackageOfTheSameNameIsInstalled) {
    // This folder blocks deletion in the test above. Here it must not, because the files belong to
    // staging and not to the installed package.
    drive.MakeDir("c:\\fs2002\\aircraft\\One");
    drive.WriteFile("c:\\stage\\read.txt", "s");
    StartProgram();
    GoToStaging();
    MakeCurrent("read.txt");
    script.ExpectMessage("Are you sure you want to delete the 1 files selected?", MsgButtons::YesNo,
                         MsgIcon::None, MsgAnswer::Yes);
    Documents().KeyDown(ui::kKeyDelete, 0);
    EXPECT_FALSE(drive.HostExists("c:\\stage\\read.txt"));
    EXPECT_EQ(Main().lblHeader.Caption(), shown::kStagingHeader);
    // The file was the only one in staging, so an empty list under the staging header shows that
    // the reload stayed in staging.
    EXPECT_EQ(Documents().ListCount(), 0);
}

TEST_F(ComponentFilesTest, ExploreOpensThePackageTheCategoryOrStaging) {
    drive.MakeDir("c:\\stowhold\\Empty");
    StartProgram();
    shell.calls.clear();
    Main().cmdExplore.Click();
    // This category has no package, so exploring falls back to the category's own folder.
    Main().cboPackageCategory.SetText("Empty");
    Main().cmdExplore.Click();
    GoToStaging();
    Main().cmdExplore.Click();
    // The package path has no trailing backslash, while the category and staging paths do.
    EXPECT_EQ(shell.calls,
              (std::vector<std::string>{"folder c:\\stowhold\\A\\One",
                                        "folder c:\\stowhold\\Empty\\", "folder c:\\stage\\"}));
}

TEST_F(ComponentFilesTest, AFolderThatNothingOpensIsReportedByName) {
    StartProgram();
    // Set after the start, so only the click below meets a shell that opens nothing.
    shell.opens = false;
    script.ExpectMessage("c:\\stowhold\\A\\One could not be opened: no program to open it was "
                         "found.",
                         MsgButtons::OK, MsgIcon::Exclamation);
    Main().cmdExplore.Click();
}

TEST_F(ComponentFilesTest, ExploreOfAnInstalledPackageWarnsAndStillOpens) {
    drive.MakeDir("c:\\fs2002\\aircraft\\One");
    StartProgram();
    shell.calls.clear();
    // The warning has only an OK button and does not stop the command, so the folder call is still
    // expected.
    script.ExpectMessage(shown::kExploreInstalledWarning, MsgButtons::OK, MsgIcon::Exclamation);
    Main().cmdExplore.Click();
    EXPECT_EQ(shell.calls, std::vector<std::string>{"folder c:\\stowhold\\A\\One"});
}

TEST_F(ComponentFilesTest, HelpContentsOpensTheHelpDocumentWithoutLookingAtTheAnswer) {
    StartProgram();
    shell.calls.clear();
    Main().mnuContents.Click();
    EXPECT_EQ(shell.calls, std::vector<std::string>{"document c:\\app\\sxdoc.htm"});
}

// A shell whose answers the test sets.
class AnsweringShell : public RecordingShell {
public:
    // Both answers default to success, so a case sets only the one it wants to go wrong.
    platform::ShellResult open{platform::ShellOutcome::Started, platform::kShellStarted};
    platform::ShellResult start{platform::ShellOutcome::Started, platform::kShellStarted};

    platform::ShellResult OpenDocument(const std::string& path) override {
        // The base class is called for its record alone and its result is dropped in favour of the
        // preset answer.
        RecordingShell::OpenDocument(path);
        return open;
    }
    platform::ShellResult StartProgram(const std::string& program,
                                       const std::vector<std::string>& arguments,
                                       platform::WindowState state) override {
        RecordingShell::StartProgram(program, arguments, state);
        return start;
    }
};

// The file is first opened as a document. Only when the shell asks for confirmation is the user
// questioned, and only Yes leads to a start as a program. The "declined" case therefore records
// one call and "confirmed" two, while a plain failure gives a message and no question.
TEST(PackageFileOpeningTest, AProgramFileStartsOnlyAfterTheUserSaysYes) {
    using platform::ShellOutcome;
    const std::string path = "c:\\stage\\setup.exe";
    const platform::ShellResult needsConfirmation{ShellOutcome::NeedsConfirmation,
                                                  platform::kShellAccessDenied};
    // Used for a failed opening and for a failed start. The same result gives different messages:
    // the first says no program is associated, the second names the file that could not be
    // started.
    const platform::ShellResult failed{ShellOutcome::Failed, platform::kShellNoAssociation};
    struct Case {
        const char* name;
        platform::ShellResult open;
        // Empty means that no question is expected in this case.
        std::optional<MsgAnswer> answer;
        bool startFails;
        const char* message;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"opened",
         {ShellOutcome::Started, platform::kShellStarted},
         {},
         false,
         nullptr,
         {"document " + path}},
        {"no program", failed, {}, false, shown::kNoAssociationMessage, {"document " + path}},
        {"declined", needsConfirmation, MsgAnswer::No, false, nullptr, {"document " + path}},
        {"confirmed",
         needsConfirmation,
         MsgAnswer::Yes,
         false,
         nullptr,
         {"document " + path, "program " + path}},
        {"start fails",
         needsConfirmation,
         MsgAnswer::Yes,
         true,
         nullptr,
         {"document " + path, "program " + path}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Prompter and shell are new for each case, so calls and scripted messages do not carry
        // over.
        testsupport::ScriptedPrompter prompter;
        AnsweringShell shell;
        shell.open = c.open;
        if (c.startFails) {
            shell.start = failed;
        }
        if (c.answer) {
            prompter.ExpectMessage(
                "The file c:\\stage\\setup.exe is a program.  Starting it runs it "
                "on this computer.  Do you want to start it?",
                MsgButtons::YesNo, MsgIcon::Question, *c.answer);
        }
        // Scripted after the question because it appears after it. A failed start has its own text
        // here, so that case leaves its message null.
        if (c.startFails) {
            prompter.ExpectMessage("The program c:\\stage\\setup.exe could not be started.",
                                   MsgButtons::OK, MsgIcon::Exclamation);
        } else if (c.message != nullptr) {
            prompter.ExpectMessage(c.message, MsgButtons::OK, MsgIcon::Exclamation);
        }
        mainwindow::OpenPackageFile(shell, prompter, path);
        EXPECT_EQ(shell.calls, c.calls);
    }
}

} // namespace
} // namespace apptest
