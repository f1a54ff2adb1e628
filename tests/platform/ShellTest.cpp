/*
 * Checks how requests to open documents, folders and web addresses or to start programs become
 * launches on the host. The shell under test gets a real temporary drive and a launcher that only
 * records, so no process is started. Each test compares the outcome and the numeric code with the
 * recorded requests, and an empty record proves that a request was turned down before the launcher
 * was asked.
 */
#include "platform/Shell.h"

#include "tests/support/TempDrive.h"

#include <gtest/gtest.h>

namespace {

using platform::ProcessLauncher;
using platform::ShellOutcome;

class RecordingLauncher : public ProcessLauncher {
public:
    bool StartDetached(const Request& request) override {
        // Recorded before the answer is given, so an attempt that fails is counted too.
        requests.push_back(request);
        return succeed;
    }
    bool IsOnPath(const std::string& program) const override {
        // No program but wine is ever reported as being on the path.
        return program == "wine" && wineOnPath;
    }
    std::vector<Request> requests;
    bool succeed = true;
    bool wineOnPath = true;
};

class HostShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests ask for these files in other spellings, so the arguments they expect prove
        // that the host's own spelling was looked up.
        drive.WriteFile("c:\\pkg\\Docs\\readme.htm", "<html>");
        drive.WriteFile("c:\\pkg\\Docs\\notes.cfg", "x");
        drive.WriteFile("c:\\MSFS\\FS2002.EXE", "MZ");
    }

    testsupport::TempDrive drive;
    RecordingLauncher launcher;
    // Tests change the launcher's switches after this is built, which works because the shell
    // refers to that same object.
    platform::HostShell shell{drive.Fs(), drive.Drives(), launcher};
};

TEST_F(HostShellTest, DocumentsAndFoldersOpenWithXdgOpenAsOneArgument) {
    const auto document = shell.OpenDocument("c:\\pkg\\docs\\README.HTM");
    EXPECT_EQ(document.outcome, ShellOutcome::Started);
    // By the Windows ShellExecute convention a value above 32 means success.
    EXPECT_GT(document.code, 32);
    // The trailing backslash must not survive: the argument expected below is the folder's host
    // path without a slash.
    const auto folder = shell.OpenFolder("c:\\PKG\\");
    EXPECT_TRUE(folder.Started());
    const auto editor = shell.OpenInTextEditor("c:\\pkg\\docs\\notes.cfg");
    EXPECT_TRUE(editor.Started());
    ASSERT_EQ(launcher.requests.size(), 3u);
    EXPECT_EQ(launcher.requests[0].program, "xdg-open");
    EXPECT_EQ(launcher.requests[0].arguments,
              (std::vector<std::string>{drive.HostPath("c:\\pkg\\Docs\\readme.htm").string()}));
    EXPECT_EQ(launcher.requests[1].arguments,
              (std::vector<std::string>{drive.HostPath("c:\\pkg").string()}));
    EXPECT_EQ(launcher.requests[2].arguments,
              (std::vector<std::string>{drive.HostPath("c:\\pkg\\Docs\\notes.cfg").string()}));
}

TEST_F(HostShellTest, AProgramFileIsNotStartedByOpeningIt) {
    // Besides Windows programs, scripts and links, the list has a shell script and a desktop
    // entry, which a Linux desktop could run. The capitals in setup.EXE check that case does not
    // matter.
    for (const char* name :
         {"setup.EXE", "run.bat", "x.cmd", "y.com", "z.pif", "s.scr", "v.vbs", "j.js", "i.msi",
          "l.lnk", "install.sh", "app.desktop", "trailing.exe"}) {
        drive.WriteFile(std::string("drive_c/dl/") + name, "payload");
        const std::string path = std::string("c:\\dl\\") + name;
        const auto result = shell.OpenDocument(path);
        EXPECT_EQ(result.outcome, ShellOutcome::NeedsConfirmation) << name;
        // A caller that looks only at the code also sees that nothing was started.
        EXPECT_LE(result.code, 32) << name;
        EXPECT_EQ(shell.OpenInTextEditor(path).outcome, ShellOutcome::NeedsConfirmation) << name;
    }
    // Windows drops the trailing dot, so this is trailing.exe.
    EXPECT_EQ(shell.OpenDocument("c:\\dl\\trailing.exe.").outcome, ShellOutcome::NeedsConfirmation);
    EXPECT_TRUE(launcher.requests.empty());
    // An ordinary document in the same folder opens, so the refusals above come from the file's
    // type and not its place.
    drive.WriteFile("c:\\dl\\manual.txt", "");
    EXPECT_TRUE(shell.OpenDocument("c:\\dl\\manual.txt").Started());
}

TEST_F(HostShellTest, FailuresAnswerACodeOf32OrLess) {
    const auto missing = shell.OpenDocument("c:\\pkg\\none.htm");
    EXPECT_EQ(missing.outcome, ShellOutcome::Failed);
    EXPECT_EQ(missing.code, platform::kShellFileNotFound);
    EXPECT_EQ(shell.OpenFolder("c:\\pkg\\docs\\readme.htm").outcome, ShellOutcome::Failed);
    EXPECT_EQ(
        shell.StartProgram("c:\\msfs\\fs2000.exe", {}, platform::WindowState::MaximizedFocus).code,
        platform::kShellFileNotFound);
    EXPECT_TRUE(launcher.requests.empty());

    // The file exists this time and the launcher itself refuses, which must also give a code in
    // the failure range.
    launcher.succeed = false;
    const auto unstartable = shell.OpenDocument("c:\\pkg\\docs\\readme.htm");
    EXPECT_EQ(unstartable.outcome, ShellOutcome::Failed);
    EXPECT_LE(unstartable.code, 32);
}

TEST_F(HostShellTest, WindowsProgramsRunUnderWineWithTheirArgumentsAsGiven) {
    const auto result = shell.StartProgram("c:\\msfs\\fs2002.exe", {"/cfg", "a \"b\" c"},
                                           platform::WindowState::MaximizedFocus);
    EXPECT_TRUE(result.Started());
    ASSERT_EQ(launcher.requests.size(), 1u);
    const ProcessLauncher::Request& request = launcher.requests[0];
    const std::string host = drive.HostPath("c:\\MSFS\\FS2002.EXE").string();
    EXPECT_EQ(request.program, "wine");
    // The quotes arrive unescaped and the spaces split nothing: one program path and two arguments
    // make exactly three elements.
    EXPECT_EQ(request.arguments, (std::vector<std::string>{host, "/cfg", "a \"b\" c"}));
    EXPECT_EQ(request.workingDirectory, drive.HostPath("c:\\MSFS").string() + "/");
    // A map of our own has no Wine prefix to pass on.
    EXPECT_TRUE(request.environment.empty());
}

TEST_F(HostShellTest, WithoutWineOnThePathNoWindowsProgramIsLaunched) {
    launcher.wineOnPath = false;
    // One program is a full path to an existing file, the other a bare name with no file behind it
    // here. Both need Wine.
    for (const char* program : {"c:\\msfs\\fs2002.exe", "msinfo32.exe"}) {
        const auto result = shell.StartProgram(program, {}, platform::WindowState::NormalFocus);
        EXPECT_EQ(result.outcome, ShellOutcome::WineMissing) << program;
        EXPECT_LE(result.code, 32) << program;
    }
    // A program file that does not exist is reported as such even when Wine is missing too.
    EXPECT_EQ(
        shell.StartProgram("c:\\msfs\\fs2000.exe", {}, platform::WindowState::NormalFocus).outcome,
        ShellOutcome::Failed);
    EXPECT_TRUE(launcher.requests.empty());
    // A native script does not need Wine, so it starts although the switch is still off.
    drive.WriteFile("c:\\tools\\run", "#!/bin/sh");
    EXPECT_TRUE(
        shell.StartProgram("c:\\tools\\run", {}, platform::WindowState::NormalFocus).Started());
}

TEST_F(HostShellTest, WineGetsThePrefixTheDrivesCameFrom) {
    const std::filesystem::path prefix = drive.Root() / "prefix";
    std::filesystem::create_directories(prefix / "dosdevices");
    std::filesystem::create_directories(prefix / "drive_c" / "windows");
    // The link's target is relative to dosdevices, so "../drive_c" leads to the drive_c directory
    // made above.
    std::filesystem::create_symlink("../drive_c", prefix / "dosdevices" / "c:");
    const platform::DriveMap prefixDrives =
        platform::DriveMap::FromDosDevices(prefix / "dosdevices");
    platform::HostFileSystem prefixFs(prefixDrives);
    platform::HostShell prefixShell(prefixFs, prefixDrives, launcher);

    EXPECT_TRUE(
        prefixShell.StartProgram("msinfo32.exe", {}, platform::WindowState::NormalFocus).Started());
    ASSERT_EQ(launcher.requests.size(), 1u);
    EXPECT_EQ(launcher.requests[0].program, "wine");
    // A bare name is handed on as it is, not turned into a host path, which leaves the lookup to
    // Wine.
    EXPECT_EQ(launcher.requests[0].arguments, (std::vector<std::string>{"msinfo32.exe"}));
    // The prefix is the parent of the dosdevices directory from which the map was read.
    EXPECT_EQ(launcher.requests[0].environment,
              (std::vector<std::pair<std::string, std::string>>{{"WINEPREFIX", prefix.string()}}));
}

TEST_F(HostShellTest, OnlyWebAndMailAddressesAreOpened) {
    EXPECT_TRUE(shell.OpenUrl("https://example.org/support").Started());
    EXPECT_TRUE(shell.OpenUrl("mailto:help@example.org").Started());
    // A local file, a word that xdg-open could read as an option, a script address and an empty
    // text are all refused.
    for (const char* bad : {"file:///etc/passwd", "-e", "javascript:alert(1)", ""}) {
        EXPECT_EQ(shell.OpenUrl(bad).outcome, ShellOutcome::Failed) << bad;
    }
    // Only the two accepted addresses reached the launcher.
    ASSERT_EQ(launcher.requests.size(), 2u);
    EXPECT_EQ(launcher.requests[0].arguments,
              (std::vector<std::string>{"https://example.org/support"}));
}

} // namespace
