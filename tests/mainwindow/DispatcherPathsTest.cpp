/*
 * Runs the Stowhold and Staging commands of the main window, mostly along paths where a step
 * fails, is refused or lacks its input, and checks what still happens afterwards. A test shows a
 * package or Staging, queues the expected messages and answers, and then runs the command. The
 * window's outside operations are only recorded, so comparing operations.calls checks both which
 * of them ran and in what order. Two table tests check that the commands, their test order and
 * their menu items agree.
 */
#include "tests/mainwindow/MainWindowFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace mainwindowtest {
namespace {

using mainwindow::StagingCommand;
using mainwindow::StowholdCommand;
using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;
using Calls = std::vector<std::string>;

constexpr const char* kPlane = "c:\\stowhold\\Props\\My Plane\\";

// The collection's category Props holds My Plane; Staging holds a whole aircraft.
class DispatcherPathsTest : public MainWindowFixture {
public:
    // The base fixture has already made the directories and set the locations. No list is loaded
    // yet, so the helpers find these files when they fill the boxes.
    DispatcherPathsTest() {
        drive.WriteFile(std::string(kPlane) + "aircraft.cfg", "[fltsim.0]\r\ntitle=My Plane\r\n");
        drive.WriteFile("c:\\stage\\aircraft.cfg", "[fltsim.0]\r\ntitle=Cub\r\n");
        drive.WriteFile("c:\\stage\\model\\model.cfg", "[models]\r\n");
        drive.WriteFile("c:\\stage\\panel\\panel.cfg", "[Window00]\r\n");
        drive.WriteFile("c:\\stage\\sound\\sound.cfg", "[Sounds]\r\n");
    }

    // The category list is loaded first so that the box has its entries. The name is set after the
    // view is shown, replacing whatever the view put there. An empty category leaves the box as
    // loading left it.
    void ShowStaging(const std::string& name, const std::string& category) {
        window.LoadCategoryCombo();
        window.ShowStagingView(false);
        Form().txtPackageName.SetText(name);
        if (!category.empty()) {
            Form().cboPackageCategory.SetText(category);
        }
    }

    // Questions are Yes/No boxes without an icon; the answer given here decides which way the
    // command goes on.
    void ExpectQuestion(const std::string& text, MsgAnswer answer) {
        script.ExpectMessage(text, MsgButtons::YesNo, MsgIcon::None, answer);
    }
};

// One command whose copy fails. The run function gets the fixture because the rows are built
// before any test object exists; copy is the single operation that may be recorded.
struct FailedCopyCase {
    const char* name;
    std::function<void(DispatcherPathsTest&)> run;
    const char* copy;
};

// Without this, GoogleTest would describe a failing row by its raw bytes.
void PrintTo(const FailedCopyCase& c, std::ostream* out) {
    *out << c.name;
}

class FailedCopyTest : public DispatcherPathsTest,
                       public ::testing::WithParamInterface<FailedCopyCase> {};

// The copy has said why it failed; the command ends there: no list refresh, no question, no
// "Done.", and the name box keeps what it held.
TEST_P(FailedCopyTest, EndsTheCommandWithNothingAfterIt) {
    // The recorder notes the copy before it returns false, so the failed attempt still appears in
    // the list.
    operations.copySucceeds = false;
    GetParam().run(*this);
    EXPECT_EQ(operations.calls, Calls{GetParam().copy});
    script.VerifyDone();
}

// The last argument names each test after its row, so the names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, FailedCopyTest,
    ::testing::Values(
        FailedCopyCase{"Install",
                       [](DispatcherPathsTest& f) {
                           f.ShowStowholdPackage("Props", "My Plane");
                           f.window.RunStowholdCommand(StowholdCommand::StowholdToMsfs);
                           EXPECT_EQ(f.Form().cboPackageName.Text(), "My Plane");
                       },
                       "copy c:\\fs2002\\aircraft\\My Plane"},
        FailedCopyCase{"CopyToStaging",
                       [](DispatcherPathsTest& f) {
                           // The fixture's Staging already holds an aircraft, so the command asks
                           // first; only Yes leads on to the copy that fails.
                           f.ExpectQuestion("The staging area is not clear.  Are you sure?",
                                            MsgAnswer::Yes);
                           f.ShowStowholdPackage("Props", "My Plane");
                           f.window.RunStowholdCommand(StowholdCommand::CopyToStaging);
                           // The name box started empty, and a failed copy must not fill it with
                           // the package's name.
                           EXPECT_EQ(f.Form().txtPackageName.Text(), "");
                           EXPECT_EQ(f.window.gCommand,
                                     mainwindow::Code(StowholdCommand::CopyToStaging));
                       },
                       "copy c:\\stage\\aircraft\\My Plane"},
        FailedCopyCase{"AcceptStaging",
                       [](DispatcherPathsTest& f) {
                           f.ShowStaging("Cub", "Props");
                           f.window.RunStagingCommand(StagingCommand::StagingToStowhold);
                           // The staged files must outlive a failed copy, since nothing has
                           // arrived in the collection to replace them.
                           EXPECT_TRUE(f.drive.Fs().IsFile("c:\\stage\\aircraft.cfg"));
                       },
                       "copy c:\\stowhold\\Props\\Cub"}),
    [](const ::testing::TestParamInfo<FailedCopyCase>& row) { return row.param.name; });

// The nested uninstall cannot remove the installed folder: its error handler reports it and
// ends that run, and the removal from the collection goes on, without "Done." at its end.
TEST_F(DispatcherPathsTest, ARemovalErrorInTheNestedUninstallLetsTheOuterRemovalGoOn) {
    // The simulator's folder has an underscore where the package name has a space; its presence
    // makes the package count as installed.
    drive.WriteFile("c:\\fs2002\\aircraft\\My_Plane\\aircraft.cfg", "[fltsim.0]\r\n");
    // Only the removal of this one directory fails, so the later removal from the collection can
    // succeed.
    fs.FailOn(testsupport::FaultyOperation::RemoveDirectory, "c:\\fs2002\\aircraft\\My_Plane");
    ShowStowholdPackage("Props", "My Plane");
    // The messages come in this order: the offer to uninstall first, the nested command's own
    // question, its error report, and then the outer command's question.
    ExpectQuestion("WARNING!  This package is currently installed in MSFS.  Should it be removed "
                   "from MSFS first?  (If you choose No, the only way to use Stowhold Manager to "
                   "remove it from MSFS in the future would be to import it from MSFS and then "
                   "remove it.)",
                   MsgAnswer::Yes);
    ExpectQuestion("Are you sure you want to remove this package from the Flight Simulator "
                   "directory?",
                   MsgAnswer::Yes);
    script.ExpectMessage("There was a problem removing a file or directory.  The file or "
                         "directory may be set to READ ONLY mode (i.e. they're on a CD ROM).",
                         MsgButtons::OK, MsgIcon::Exclamation);
    ExpectQuestion("Are you sure you want to remove this package from the stowhold?",
                   MsgAnswer::Yes);

    // The result names the command that ran last, not the one passed in: the nested uninstall
    // replaces it and the outer removal does not set it back.
    const StowholdCommand last = window.RunStowholdCommand(StowholdCommand::RemoveFromStowhold);

    script.VerifyDone();
    // The first two searches belong to the nested run in the simulator's directory, the next two
    // to the outer run in the collection. The list is refreshed once, at the end of the outer
    // removal.
    EXPECT_EQ(operations.calls,
              (Calls{"alias users c:\\fs2002\\aircraft\\ panel My Plane",
                     "alias users c:\\fs2002\\aircraft\\ sound My Plane",
                     "alias users c:\\stowhold\\ panel My Plane",
                     "alias users c:\\stowhold\\ sound My Plane", "refresh list"}));
    EXPECT_TRUE(drive.Fs().IsDirectory("c:\\fs2002\\aircraft\\My_Plane"));
    EXPECT_FALSE(drive.Fs().IsDirectory("c:\\stowhold\\Props\\My Plane"));
    // The error ended the nested run early, yet the progress bar must not be left showing.
    EXPECT_FALSE(Form().prbProgress.Visible());
    EXPECT_EQ(last, StowholdCommand::RemoveFromMsfs);
    EXPECT_EQ(window.gCommand, mainwindow::Code(StowholdCommand::RemoveFromMsfs));
}

// A collection without categories leaves the category box empty.
TEST_F(DispatcherPathsTest, AcceptWithoutACategoryAsksForOneAndCopiesNothing) {
    // The category has to go before ShowStaging, which loads the category list from the drive.
    std::filesystem::remove_all(drive.HostPath("c:\\stowhold\\Props"));
    ShowStaging("Cub", "");
    // Stops the test here if a category is chosen after all, because the refusal below depends on
    // the empty box.
    ASSERT_EQ(Form().cboPackageCategory.Text(), "");
    script.ExpectMessage("Please choose the category that should receive the package first.",
                         MsgButtons::OK, MsgIcon::Exclamation);
    window.RunStagingCommand(StagingCommand::StagingToStowhold);
    script.VerifyDone();
    EXPECT_TRUE(operations.calls.empty());
    EXPECT_EQ(Form().txtPackageName.Text(), "Cub");
}

// One kind of alias use that blocks renaming. The kind forms the recorder's needle and also names
// the test; searches lists the lookups expected up to the refusal.
struct AliasUserCase {
    const char* kind;
    const char* refusal;
    Calls searches;
};

void PrintTo(const AliasUserCase& c, std::ostream* out) {
    *out << c.kind;
}

class RenameRefusalTest : public DispatcherPathsTest,
                          public ::testing::WithParamInterface<AliasUserCase> {};

TEST_P(RenameRefusalTest, NamesTheAliasUseAndOpensNoRenameWindow) {
    const AliasUserCase& c = GetParam();
    // The recorder compares this with package, backslash and kind. For "sound" the needle is "My
    // Plane\sound", so the panel search answers false and the sound search true.
    operations.referencedNeedles = {std::string("My Plane\\") + c.kind};
    ShowStowholdPackage("Props", "My Plane");
    script.ExpectMessage(c.refusal, MsgButtons::OK, MsgIcon::Information);
    window.RunStowholdCommand(StowholdCommand::Rename);
    script.VerifyDone();
    // The panel is searched first and a hit ends the command, so the panel row has one search and
    // the sound row two. No "rename" entry means that the rename window was not opened.
    EXPECT_EQ(operations.calls, c.searches);
    EXPECT_TRUE(drive.Fs().IsDirectory(kPlane));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RenameRefusalTest,
    ::testing::Values(
        AliasUserCase{"panel",
                      "Cannot rename.  The panel in this package is used (via alias) by an "
                      "aircraft(s) in the Stowhold as shown.",
                      {"alias users c:\\stowhold\\ panel My Plane"}},
        AliasUserCase{"sound",
                      "Cannot rename.  The sound configuration in this package is used (via "
                      "alias) by an aircraft(s) in the Stowhold as shown.",
                      {"alias users c:\\stowhold\\ panel My Plane",
                       "alias users c:\\stowhold\\ sound My Plane"}}),
    [](const ::testing::TestParamInfo<AliasUserCase>& row) { return row.param.kind; });

// One way the alias target may be installed. The installedTarget is its folder name in the
// simulator, and calls is what the install must then record.
struct SoundTargetCase {
    const char* name;
    const char* installedTarget;
    Calls calls;
};

void PrintTo(const SoundTargetCase& c, std::ostream* out) {
    *out << c.name;
}

class SoundAliasInstallTest : public DispatcherPathsTest,
                              public ::testing::WithParamInterface<SoundTargetCase> {};

// The installed sound.cfg names its target as the simulator holds it; a target installed under
// the alias's own form of the name leaves the file as copied.
TEST_P(SoundAliasInstallTest, RewritesTheAliasToTheTargetsInstalledForm) {
    const SoundTargetCase& c = GetParam();
    // The alias is stored in the collection with a space in its target; which folder the simulator
    // holds decides whether it must be rewritten.
    drive.WriteFile(std::string(kPlane) + "Sound\\sound.cfg",
                    "[fltsim]\r\nalias=My Base\\sound\r\n");
    drive.MakeDir(std::string("c:\\fs2002\\aircraft\\") + c.installedTarget + "\\sound");
    // The recorded copy moves no files, so this lays down the sound.cfg that a real copy would
    // leave in the simulator's folder. Its alias is in lower case, so finding the target must not
    // depend on case.
    operations.onCopy = [this](const std::string&) {
        drive.WriteFile("c:\\fs2002\\aircraft\\My_Plane\\sound\\sound.cfg",
                        "[fltsim]\r\nalias=my base\\sound\r\n");
    };
    ShowStowholdPackage("Props", "My Plane");
    script.ExpectMessage("Done.", MsgButtons::OK, MsgIcon::None);
    window.RunStowholdCommand(StowholdCommand::StowholdToMsfs);
    script.VerifyDone();
    EXPECT_EQ(operations.calls, c.calls);
}

// With only My_Base installed, "my base\sound" is rewritten to "my_base\sound" once the list has
// been refreshed. With My Base installed the alias already fits and no rewrite is recorded.
INSTANTIATE_TEST_SUITE_P(
    Targets, SoundAliasInstallTest,
    ::testing::Values(
        SoundTargetCase{
            "Underscored",
            "My_Base",
            {"copy c:\\fs2002\\aircraft\\My Plane", "refresh list",
             "rewrite my_base\\sound c:\\fs2002\\aircraft\\My_Plane\\sound\\sound.cfg"}},
        SoundTargetCase{"AsTheAliasNamesIt",
                        "My Base",
                        {"copy c:\\fs2002\\aircraft\\My Plane", "refresh list"}}),
    [](const ::testing::TestParamInfo<SoundTargetCase>& row) { return row.param.name; });

// A command in a table but missing from its dispatcher's order would never run; one listed
// twice could run twice.
TEST(CommandTableTest, EachCommandIsTestedOnceInItsDispatchersOrder) {
    // Generic because the two tables use different command types. The counts find a missing or
    // doubled command; the size check also finds an extra code in the order that has no row in the
    // table.
    const auto checkOnce = [](const auto& rows, const auto& order) {
        EXPECT_EQ(std::size(order), rows.size());
        for (const auto& row : rows) {
            EXPECT_EQ(std::count(std::begin(order), std::end(order), row.code), 1)
                << mainwindow::Code(row.code);
        }
    };
    checkOnce(mainwindow::MainWindow::StowholdCommands(), mainwindow::kStowholdTestOrder);
    checkOnce(mainwindow::MainWindow::StagingCommands(), mainwindow::kStagingTestOrder);
}

TEST_F(DispatcherPathsTest, EveryStowholdItemRunsItsCommand) {
    drive.MakeDir("c:\\stowhold\\Empty");
    ShowStowholdPackage("Props", "My Plane");
    // A package was selected just before, so this also checks that changing to a category without
    // packages drops that selection.
    Form().cboPackageCategory.SetText("Empty");
    window.ShowStowholdView(true, false);
    // Walking the table covers a newly added row without a change here. With no package selected,
    // each command must stop at the same message.
    for (const auto& row : mainwindow::MainWindow::StowholdCommands()) {
        script.ExpectMessage("Please select a package first.", MsgButtons::OK,
                             MsgIcon::Exclamation);
        (Form().*row.item).Click();
        // The code is set before the check for a package, so it shows which command the clicked
        // item started even though the command was refused.
        EXPECT_EQ(window.gCommand, mainwindow::Code(row.code));
    }
    EXPECT_TRUE(operations.calls.empty());
}

} // namespace
} // namespace mainwindowtest
