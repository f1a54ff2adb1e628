/*
 * Runs the main window's commands on a small collection and checks their prompts, their effects on
 * the drive and the operations they call. The fixture writes the packages and installs a recording
 * object in place of the real operations; a test then adds its own files, starts the program,
 * selects a package, scripts the prompts and runs a command. Copying, gauge removal and
 * compression are only recorded as lines of text, in call order, while removed folders really
 * disappear from the test drive. Fields and callbacks of the recorder let a test choose results or
 * change the drive in the middle of a command. A parameterized suite covers the compression
 * outcomes.
 */
#include "tests/app/SessionFixture.h"
#include "tests/app/ShownTexts.h"
#include "tests/mainwindow/RecordingOperations.h"

#include <algorithm>
#include <filesystem>

namespace apptest {
namespace {

using mainwindow::StowholdCommand;
using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;
using Calls = std::vector<std::string>;

// A collection with the category Props holding My Plane (own panel and a gauge) and Base.
class StowholdDispatcherTest : public SessionFixture {
protected:
    // The files are written before StartProgram so that start-up finds them. Tests may still
    // overwrite them or add others, as long as they do so before starting the program.
    StowholdDispatcherTest() {
        MakeLocations();
        drive.WriteFile("c:\\stowhold\\Props\\My Plane\\aircraft.cfg",
                        "[fltsim.0]\r\ntitle=My Plane\r\n");
        drive.WriteFile("c:\\stowhold\\Props\\My Plane\\Panel\\panel.cfg", "[Vcockpit01]\r\n");
        drive.WriteFile("c:\\stowhold\\Props\\My Plane\\Gauges\\abc.gau", "gauge");
        drive.WriteFile("c:\\stowhold\\Props\\Base\\aircraft.cfg", "[fltsim.0]\r\ntitle=Base\r\n");
        WriteSettings();
        // The recorder is a member and is therefore fully constructed before this body runs.
        session.MainWindow().SetOperations(operations);
    }

    void Show(const std::string& package) {
        // The selection gets a local copy as its argument, so package still holds the requested
        // name for the failure text.
        std::string entry = package;
        // A failed ASSERT returns from Show only; the calling test goes on with whatever package
        // was selected before.
        ASSERT_TRUE(session.MainWindow().SelectPackageByName(entry)) << package;
    }

    // Goes straight to the dispatcher, so the command runs whether or not its button or menu entry
    // would be enabled.
    void Run(StowholdCommand command) { session.MainWindow().RunStowholdCommand(command); }

    void ExpectInformation(const std::string& text) {
        script.ExpectMessage(text, MsgButtons::OK, MsgIcon::Information);
    }
    void ExpectPlain(const std::string& text) {
        script.ExpectMessage(text, MsgButtons::OK, MsgIcon::None);
    }
    void ExpectQuestion(const std::string& text, MsgAnswer answer) {
        script.ExpectMessage(text, MsgButtons::YesNo, MsgIcon::None, answer);
    }

    // Holds the calls in order, which lets a test check the sequence as well as the calls
    // themselves. Its other fields set what the operations report back.
    mainwindowtest::RecordingOperations operations;
};

TEST_F(StowholdDispatcherTest, EveryCodeNeedsAPackage) {
    // The category must exist before the start to be in the list. Selecting it later leaves no
    // package selected.
    drive.MakeDir("c:\\stowhold\\Empty");
    StartProgram();
    Main().cboPackageCategory.SetText("Empty");
    // The loop takes its codes from the dispatcher's own table, so a command added there is
    // checked too. Each one must show the message and call no operation.
    for (const auto& row : mainwindow::MainWindow::StowholdCommands()) {
        script.ExpectMessage(shown::kSelectPackageFirstMessage, MsgButtons::OK,
                             MsgIcon::Exclamation);
        Run(row.code);
    }
    EXPECT_TRUE(operations.calls.empty());
}

TEST_F(StowholdDispatcherTest, InstallIsRefusedForAnInstalledPackage) {
    // Blanks in a package name become underscores in the installed folder, so My_Plane is what
    // marks My Plane as installed.
    drive.MakeDir("c:\\fs2002\\aircraft\\My_Plane");
    StartProgram();
    Show("My Plane");
    ExpectInformation(shown::kAlreadyInstalled);
    Run(StowholdCommand::StowholdToMsfs);
    EXPECT_TRUE(operations.calls.empty());
}

TEST_F(StowholdDispatcherTest, InstallIsRefusedWhileTheAliasTargetIsNotInstalled) {
    // This replaces the package's own panel by an alias into Base. Base is in the collection but
    // not in the simulator, so the install must stop before anything is copied.
    drive.WriteFile("c:\\stowhold\\Props\\My Plane\\Panel\\panel.cfg", "alias=Base\\panel\r\n");
    StartProgram();
    Show("My Plane");
    // The message shows the alias in lower case: Base\panel is reported as base\panel.
    ExpectInformation("This package uses a panel via alias (base\\panel) which is not installed "
                      "in MSFS.  Please install the package that contains this panel first.");
    Run(StowholdCommand::StowholdToMsfs);
    EXPECT_TRUE(operations.calls.empty());
}

TEST_F(StowholdDispatcherTest, InstallLooksUpAnAliasWithoutItsTrailingBlanksAndTabs) {
    // The blank and the tab after the alias would make the lookup miss the folder created below,
    // and the install would be refused.
    drive.WriteFile("c:\\stowhold\\Props\\My Plane\\Panel\\panel.cfg", "alias=Base\\panel \t\r\n");
    drive.MakeDir("c:\\fs2002\\aircraft\\Base\\panel");
    StartProgram();
    Show("My Plane");
    ExpectPlain("Done.");
    Run(StowholdCommand::StowholdToMsfs);
    EXPECT_EQ(operations.calls, (Calls{"copy c:\\fs2002\\aircraft\\My Plane", "refresh list"}));
}

TEST_F(StowholdDispatcherTest, InstallRewritesAliasLinesToTheInstalledFormOfTheTarget) {
    // The target's name has a blank, so its installed folder is My_Base and the alias must be
    // changed from "my base\panel" to "my_base\panel" in the installed panel.cfg.
    drive.WriteFile("c:\\stowhold\\Props\\My Plane\\Panel\\panel.cfg", "alias=My Base\\panel\r\n");
    drive.MakeDir("c:\\fs2002\\aircraft\\My_Base\\panel");
    // The recorded copy writes nothing, so this callback supplies the file that a real copy would
    // leave for the rewriting step. It also creates the folder My_Plane, which is why the package
    // is shown in angle brackets at the end.
    operations.onCopy = [this](const std::string&) {
        drive.WriteFile("c:\\fs2002\\aircraft\\My_Plane\\panel\\panel.cfg",
                        "alias=my base\\panel\r\n");
    };
    StartProgram();
    Show("My Plane");
    Run(StowholdCommand::StowholdToMsfs);
    // The copy is requested with the package's own name, blank included, while the rewrite
    // addresses the underscored folder. This path ends with the install status instead of the
    // plain "Done." message.
    EXPECT_EQ(operations.calls,
              (Calls{"copy c:\\fs2002\\aircraft\\My Plane", "refresh list",
                     "rewrite my_base\\panel c:\\fs2002\\aircraft\\My_Plane\\panel\\panel.cfg",
                     "install status"}));
    EXPECT_EQ(Main().cboPackageName.Text(), "< My Plane >");
}

TEST_F(StowholdDispatcherTest, InstallWithoutPanelSaysDone) {
    StartProgram();
    Show("Base");
    ExpectPlain(shown::kDone);
    Run(StowholdCommand::StowholdToMsfs);
    EXPECT_EQ(operations.calls, (Calls{"copy c:\\fs2002\\aircraft\\Base", "refresh list"}));
}

TEST_F(StowholdDispatcherTest, UninstallIsRefusedWhileAnotherPanelUsesThisOne) {
    drive.MakeDir("c:\\fs2002\\aircraft\\My_Plane\\panel");
    // The recorder reports a reference for this text. The search uses the package name with its
    // blank, not the folder name My_Plane.
    operations.referencedNeedles = {"My Plane\\panel"};
    StartProgram();
    Show("My Plane");
    // The question comes before the check for other users, so a refusal is possible even after a
    // Yes.
    ExpectQuestion(shown::kUninstallQuestion, MsgAnswer::Yes);
    ExpectInformation(shown::kPanelUsedInMSFS);
    Run(StowholdCommand::RemoveFromMsfs);
    // Nothing may follow the search for alias users: no gauge removal, no list refresh and no
    // deleted folder.
    EXPECT_EQ(operations.calls, Calls{"alias users c:\\fs2002\\aircraft\\ panel My Plane"});
    EXPECT_TRUE(drive.Fs().IsDirectory("c:\\fs2002\\aircraft\\My_Plane"));
}

TEST_F(StowholdDispatcherTest, UninstallRemovesTheAircraftFolderAndTheUnusedGauges) {
    drive.WriteFile("c:\\fs2002\\aircraft\\My_Plane\\panel\\panel.cfg", "[x]\r\n");
    // A second aircraft shows that the removal is confined to the package's own folder.
    drive.WriteFile("c:\\fs2002\\aircraft\\Other\\aircraft.cfg", "[x]\r\n");
    StartProgram();
    Show("My Plane");
    ExpectQuestion(shown::kUninstallQuestion, MsgAnswer::Yes);
    ExpectPlain(shown::kDone);
    Run(StowholdCommand::RemoveFromMsfs);
    EXPECT_FALSE(drive.HostExists("c:\\fs2002\\aircraft\\My_Plane"));
    EXPECT_TRUE(drive.Fs().IsFile("c:\\fs2002\\aircraft\\Other\\aircraft.cfg"));
    // Only the last two calls are fixed: gauges are removed first, then the list is refreshed. The
    // reference checks before them are left open.
    EXPECT_EQ(operations.calls.back(), "refresh list");
    EXPECT_EQ(operations.calls[operations.calls.size() - 2], "remove gauges");
    // Without its simulator folder the package loses the angle brackets but stays selected.
    EXPECT_EQ(Main().cboPackageName.Text(), "My Plane");
}

TEST_F(StowholdDispatcherTest, AnUninstallWhoseGaugesStayEndsWithoutDone) {
    drive.MakeDir("c:\\fs2002\\aircraft\\My_Plane");
    // The aircraft folder is still deleted and the list refreshed; only the closing "Done." is
    // left out, and so it is not scripted.
    operations.gaugeRemovalSucceeds = false;
    StartProgram();
    Show("My Plane");
    ExpectQuestion("Are you sure you want to remove this package from the Flight Simulator "
                   "directory?",
                   MsgAnswer::Yes);
    Run(StowholdCommand::RemoveFromMsfs);
    EXPECT_FALSE(drive.HostExists("c:\\fs2002\\aircraft\\My_Plane"));
    EXPECT_EQ(operations.calls.back(), "refresh list");
}

TEST_F(StowholdDispatcherTest, AnAircraftFolderThatVanishedDuringTheUninstallIsReported) {
    drive.MakeDir("c:\\fs2002\\aircraft\\My_Plane");
    // The folder passes the first installed check and then disappears while references are looked
    // up, before the command deletes it. The plain remove works because the folder is empty.
    operations.onReferences = [this] {
        std::filesystem::remove(drive.HostPath("c:\\fs2002\\aircraft\\My_Plane"));
    };
    StartProgram();
    Show("My Plane");
    ExpectQuestion("Are you sure you want to remove this package from the Flight Simulator "
                   "directory?",
                   MsgAnswer::Yes);
    script.ExpectMessage("This package is not currently installed in Flight Simulator.",
                         MsgButtons::OK, MsgIcon::Exclamation);
    Run(StowholdCommand::RemoveFromMsfs);
    // With no folder left to delete, the command stops before it reaches the gauges.
    EXPECT_EQ(std::count(operations.calls.begin(), operations.calls.end(), "remove gauges"), 0);
}

TEST_F(StowholdDispatcherTest, ARemovalAfterAFailedUninstallEndsWithoutDone) {
    drive.MakeDir("c:\\fs2002\\aircraft\\My_Plane");
    // The failed gauge removal must not stop the chain: the package still leaves the collection,
    // but the final "Done." is withheld.
    operations.gaugeRemovalSucceeds = false;
    StartProgram();
    Show("My Plane");
    // The prompts come in this order: the offer to uninstall first, the uninstall's own question,
    // then the question about the collection.
    ExpectQuestion(shown::kRemoveFromMSFSFirstQuestion, MsgAnswer::Yes);
    ExpectQuestion(shown::kUninstallQuestion, MsgAnswer::Yes);
    ExpectQuestion("Are you sure you want to remove this package from the stowhold?",
                   MsgAnswer::Yes);
    Run(StowholdCommand::RemoveFromStowhold);
    EXPECT_FALSE(drive.HostExists("c:\\stowhold\\Props\\My Plane"));
    EXPECT_FALSE(drive.HostExists("c:\\fs2002\\aircraft\\My_Plane"));
}

TEST_F(StowholdDispatcherTest, UninstallDuringABatchRunIsSilent) {
    StartProgram();
    Show("Base");
    // In a batch run neither the missing installation nor the deletion may raise a prompt. The
    // first run below meets a package that is not installed, the second one that is.
    session.MainWindow().gBatchRunning = true;
    Run(StowholdCommand::RemoveFromMsfs);
    drive.MakeDir("c:\\fs2002\\aircraft\\Base");
    Run(StowholdCommand::RemoveFromMsfs);
    EXPECT_FALSE(drive.HostExists("c:\\fs2002\\aircraft\\Base"));
}

TEST_F(StowholdDispatcherTest, RemovingFromTheCollectionCanKeepTheSimulatorCopy) {
    drive.MakeDir("c:\\fs2002\\aircraft\\My_Plane");
    StartProgram();
    Show("My Plane");
    // No skips the uninstall only; the removal from the collection still goes on to its own
    // question.
    ExpectQuestion(shown::kRemoveFromMSFSFirstQuestion, MsgAnswer::No);
    ExpectQuestion(shown::kRemoveFromStowholdQuestion, MsgAnswer::Yes);
    ExpectPlain(shown::kDone);
    Run(StowholdCommand::RemoveFromStowhold);
    EXPECT_FALSE(drive.HostExists("c:\\stowhold\\Props\\My Plane"));
    EXPECT_TRUE(drive.Fs().IsDirectory("c:\\fs2002\\aircraft\\My_Plane"));
    // The selection moves to the package that is left in the category.
    EXPECT_EQ(Main().cboPackageName.Text(), "Base");
}

TEST_F(StowholdDispatcherTest, CopyToStagingFillsTheNameAndChainsTheRemoval) {
    StartProgram();
    Show("Base");
    // Yes starts the removal as a follow-up command, which asks again for itself. The No to that
    // second question keeps the package in the collection.
    ExpectQuestion(shown::kRemoveFromStowholdAfterCopyQuestion, MsgAnswer::Yes);
    ExpectQuestion(shown::kRemoveFromStowholdQuestion, MsgAnswer::No);
    Run(StowholdCommand::CopyToStaging);
    EXPECT_EQ(Main().txtPackageName.Text(), "Base");
    // The current command is the chained one, which proves that the removal was really started and
    // then declined.
    EXPECT_EQ(session.MainWindow().gCommand, mainwindow::Code(StowholdCommand::RemoveFromStowhold));
    EXPECT_EQ(operations.calls.front(), "copy c:\\stage\\aircraft\\Base");
    EXPECT_TRUE(drive.Fs().IsDirectory("c:\\stowhold\\Props\\Base"));
}

struct CompressionCase {
    const char* name;
    const char* package;
    StowholdCommand command;
    // What the recorder returns: no value means there was nothing to do and the run ends silently,
    // an empty list means success, and a filled list names the files left as they were.
    std::optional<std::vector<std::string>> result;
    // Nothing when the run calls no compression.
    const char* call;
    // Nothing when the run ends silently.
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const CompressionCase& c, std::ostream* out) {
    *out << c.name;
}

class CompressionCommandTest : public StowholdDispatcherTest,
                               public ::testing::WithParamInterface<CompressionCase> {};

TEST_P(CompressionCommandTest, RunsOnCompressibleFilesAndReportsWhatWasLeft) {
    const CompressionCase& c = GetParam();
    operations.compressionResult = c.result;
    StartProgram();
    Show(c.package);
    // A row without a message scripts none, so its run has to end silently.
    if (c.message != nullptr) {
        // Success is shown without an icon; the list of leftover files carries the exclamation
        // mark.
        script.ExpectMessage(c.message, MsgButtons::OK,
                             std::string(c.message) == "Done." ? MsgIcon::None
                                                               : MsgIcon::Exclamation);
    }
    Run(c.command);
    EXPECT_EQ(operations.calls, c.call == nullptr ? Calls{} : Calls{c.call});
}

// Base holds only aircraft.cfg, so Compress finds nothing to work on and calls no operation,
// whereas Decompress is called for the same package without such a test. My Plane qualifies
// through its gauge.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, CompressionCommandTest,
    ::testing::Values(
        CompressionCase{"NothingCompressible", "Base", StowholdCommand::Compress,
                        std::vector<std::string>{}, nullptr, nullptr},
        CompressionCase{"AllCompressedAlready", "My Plane", StowholdCommand::Compress, std::nullopt,
                        "compress c:\\stowhold\\Props\\My Plane\\", nullptr},
        CompressionCase{"Compressed", "My Plane", StowholdCommand::Compress,
                        std::vector<std::string>{}, "compress c:\\stowhold\\Props\\My Plane\\",
                        "Done."},
        CompressionCase{"FilesLeft", "My Plane", StowholdCommand::Compress,
                        std::vector<std::string>{"c:\\stowhold\\props\\my plane\\gauges\\abc.gau"},
                        "compress c:\\stowhold\\Props\\My Plane\\",
                        "These files could not be processed and were left as they were:\r\n"
                        "c:\\stowhold\\props\\my plane\\gauges\\abc.gau"},
        CompressionCase{"DecompressAnyway", "Base", StowholdCommand::Decompress,
                        std::vector<std::string>{}, "decompress c:\\stowhold\\Props\\Base\\",
                        "Done."}),
    [](const ::testing::TestParamInfo<CompressionCase>& row) { return row.param.name; });

TEST_F(StowholdDispatcherTest, AliasCheckStopsAfterThePanelWhenTheUserSaysNo) {
    // The panel is reported as used, so the command asks whether to go on to the sounds. After No
    // it ends without a further message.
    operations.referencedNeedles = {"Base\\panel"};
    StartProgram();
    Show("Base");
    ExpectPlain(shown::kPanelUsedInStowhold);
    ExpectQuestion(shown::kContinueToSoundCheckQuestion, MsgAnswer::No);
    Run(StowholdCommand::CheckRefs);
    // With no references left, the second run passes both checks without a question and shows a
    // single message.
    operations.referencedNeedles.clear();
    ExpectPlain(shown::kNoAliasUsersFound);
    Run(StowholdCommand::CheckRefs);
}

TEST_F(StowholdDispatcherTest, CrosscheckNeedsAnInstalledPanel) {
    // Base is installed but has no panel folder, so the command stops before it calls an
    // operation.
    drive.MakeDir("c:\\fs2002\\aircraft\\Base");
    StartProgram();
    Show("Base");
    ExpectPlain(shown::kNoPanelToCrosscheck);
    Run(StowholdCommand::GaugeCrosscheck);
    EXPECT_TRUE(operations.calls.empty());
}

} // namespace
} // namespace apptest
