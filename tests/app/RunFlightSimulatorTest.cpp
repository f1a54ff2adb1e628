/*
 * Checks how the simulator's executable is found and started, first through the menu and toolbar
 * of a whole program, then by calling StartFlightSimulator with other shells. In the program a
 * successful start saves the settings, unloads the main window and leaves the click as a
 * ui::ProgramEnded exception. Without an executable the user gets a message and the program stays.
 * The executables are small text files that no test really runs.
 */
#include "mainwindow/RunFlightSimulator.h"

#include "platform/QtProcessLauncher.h"
#include "tests/app/SessionFixture.h"
#include "tests/app/ShownTexts.h"
#include "ui/ProgramEnded.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace apptest {
namespace {

using ui::MsgButtons;
using ui::MsgIcon;

class RunFlightSimulatorTest : public SessionFixture {
protected:
    // The directories and the settings naming them have to exist before a test calls StartProgram.
    RunFlightSimulatorTest() {
        MakeLocations();
        WriteSettings();
    }

    void Exe(const std::string& name) { drive.WriteFile("c:\\fs2002\\" + name, "exe"); }
};

TEST_F(RunFlightSimulatorTest, TheFirstExecutableInOrderStartsAndTheProgramEndsSaved) {
    // fs2000.exe is written first and also comes first by alphabet, yet fs2002.exe is expected:
    // the order of the program's own list decides.
    Exe("fs2000.exe");
    Exe("fs2002.exe");
    StartProgram();
    shell.calls.clear();
    // Emptied after the start, so any text found in it later was saved while the program ended.
    drive.WriteFile(std::string(kAppDir) + "sx.ini", "");
    EXPECT_THROW(Main().mnuRunMSFS.Click(), ui::ProgramEnded);
    EXPECT_EQ(shell.calls, std::vector<std::string>{"program c:\\fs2002\\fs2002.exe"});
    EXPECT_NE(drive.ReadFile(std::string(kAppDir) + "sx.ini"), "");
    EXPECT_FALSE(Main().IsLoaded());
}

TEST_F(RunFlightSimulatorTest, TheLastNameOfTheListIsFoundByTheToolbarKey) {
    Exe("fltsim95.exe");
    StartProgram();
    shell.calls.clear();
    EXPECT_THROW(Main().Toolbar1.ButtonClick(Main().Toolbar1.FindButton("RunMSFS")),
                 ui::ProgramEnded);
    EXPECT_EQ(shell.calls, std::vector<std::string>{"program c:\\fs2002\\fltsim95.exe"});
}

TEST_F(RunFlightSimulatorTest, HiddenExecutablesAreNotFound) {
    Exe("fs2002.exe");
    // Both files exist, but the search passes over the hidden one and takes cfs2.exe.
    drive.Fs().SetAttributes("c:\\fs2002\\fs2002.exe", platform::kAttrHidden);
    Exe("cfs2.exe");
    StartProgram();
    shell.calls.clear();
    EXPECT_THROW(Main().mnuRunMSFS.Click(), ui::ProgramEnded);
    EXPECT_EQ(shell.calls, std::vector<std::string>{"program c:\\fs2002\\cfs2.exe"});
}

TEST_F(RunFlightSimulatorTest, WithoutAnExecutableTheProgramSaysSoAndStays) {
    StartProgram();
    shell.calls.clear();
    script.ExpectMessage(shown::kSimulatorNotFoundMessage, MsgButtons::OK, MsgIcon::Exclamation);
    Main().mnuRunMSFS.Click();
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_TRUE(Main().IsLoaded());
}

// Lets the base class record the attempt, then replaces its result with a refusal, so a test can
// see both that the start was tried and that it failed.
class RefusingShell : public RecordingShell {
public:
    platform::ShellResult StartProgram(const std::string& program,
                                       const std::vector<std::string>& arguments,
                                       platform::WindowState state) override {
        RecordingShell::StartProgram(program, arguments, state);
        return {platform::ShellOutcome::Failed, platform::kShellAccessDenied};
    }
};

TEST(StartFlightSimulatorTest, ASimulatorThatCannotStartIsReportedAndNotCountedAsStarted) {
    testsupport::TempDrive drive;
    testsupport::ScriptedPrompter script;
    RefusingShell shell;
    drive.WriteFile("c:\\fs\\cfs.exe", "exe");
    script.ExpectMessage("Flight Simulator could not be started from c:\\fs\\cfs.exe.",
                         MsgButtons::OK, MsgIcon::Exclamation);
    EXPECT_FALSE(mainwindow::StartFlightSimulator(drive.Fs(), shell, script, "c:\\fs\\"));
    EXPECT_EQ(shell.calls, std::vector<std::string>{"program c:\\fs\\cfs.exe"});
}

TEST(StartFlightSimulatorTest, WithoutWineOnThePathTheUserIsToldThatWineIsMissing) {
    testsupport::TempDrive drive;
    testsupport::ScriptedPrompter script;
    // The real launcher and HostShell are used here, because the search for wine on the PATH is
    // what is tested.
    platform::QtProcessLauncher launcher;
    platform::HostShell shell(drive.Fs(), drive.Drives(), launcher);
    drive.WriteFile("c:\\fs\\fs2002.exe", "exe");
    const std::filesystem::path emptyBin = drive.Root() / "bin";
    std::filesystem::create_directories(emptyBin);
    // Copied into a string before setenv, which may invalidate the pointer getenv returned.
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The PATH now names one empty directory, so the result does not depend on whether this
    // machine has wine.
    setenv("PATH", emptyBin.c_str(), 1);
    script.ExpectMessage("Wine is not installed (no wine program on the PATH), so Flight "
                         "Simulator cannot be started.  Install wine and wine32 (see the README).",
                         MsgButtons::OK, MsgIcon::Exclamation);
    const bool started = mainwindow::StartFlightSimulator(drive.Fs(), shell, script, "c:\\fs\\");
    // The environment belongs to the whole process, so the PATH is put back before the check and
    // later tests find it as it was.
    setenv("PATH", savedPath.c_str(), 1);
    EXPECT_FALSE(started);
}

} // namespace
} // namespace apptest
