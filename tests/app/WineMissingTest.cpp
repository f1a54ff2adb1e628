/*
 * Checks that starting a Windows program without wine ends in a message and not in a started
 * process. The real HostShell runs over a launcher that finds nothing on the PATH and records what
 * it is asked to start. A table pairs each way of starting a program with the messages it must
 * raise, in order, and one loop queues them, takes the road and checks that the script is used up
 * and the launcher untouched.
 */
#include "mainwindow/PackageFileOpening.h"
#include "mainwindow/RunFlightSimulator.h"
#include "mainwindow/frmAbout.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDrive.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace apptest {
namespace {

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;

// A machine without wine: every process would start, but no wine program is on the PATH.
class NoWineLauncher : public platform::ProcessLauncher {
public:
    // Reports success and keeps the program's name, so a start that slipped past the PATH check
    // would show up in started.
    bool StartDetached(const Request& request) override {
        started.push_back(request.program);
        return true;
    }
    bool IsOnPath(const std::string&) const override { return false; }
    std::vector<std::string> started;
};

// Knows one key, whatever value name is asked for, and points it at the msinfo32.exe that the
// fixture writes; other keys read as absent.
class SysInfoRegistry : public platform::Registry {
public:
    std::optional<std::string> ReadString(platform::RegistryRoot, const std::string& key,
                                          const std::string&) override {
        if (key == "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO") {
            return "c:\\windows\\system32\\msinfo32.exe";
        }
        return std::nullopt;
    }
};

class WineMissingTest : public ::testing::Test {
protected:
    WineMissingTest() {
        drive.WriteFile("c:\\fs\\fs2002.exe", "MZ");
        drive.WriteFile("c:\\stage\\setup.exe", "MZ");
        drive.WriteFile("c:\\windows\\system32\\msinfo32.exe", "MZ");
    }

    testsupport::TempDrive drive;
    testsupport::ScriptedPrompter script;
    testsupport::ScriptedUi forms{script};
    NoWineLauncher launcher;
    // Built from drive and launcher, so it must stay declared after them: members are constructed
    // in the order of declaration.
    platform::HostShell shell{drive.Fs(), drive.Drives(), launcher};
};

// The defaults fit the message about wine, so a table entry with nothing but a text stands for an
// exclamation box answered with OK.
struct Shown {
    const char* text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::Exclamation;
    MsgAnswer answer = MsgAnswer::OK;
};

// Each road that starts a Windows program says that wine is missing, naming what it could not
// start, and starts nothing; the system information tool then says, as always, that it is
// unavailable.
TEST_F(WineMissingTest, EveryRoadThatStartsAWindowsProgramSaysSo) {
    SysInfoRegistry registry;
    mainwindow::frmAbout about({registry, drive.Fs(), shell, script, forms, [](ui::Form&) {}});
    struct Road {
        const char* name;
        std::function<void()> take;
        std::vector<Shown> shown;
    };
    const Road roads[] = {
        {"Run Flight Simulator",
         [&] {
             EXPECT_FALSE(mainwindow::StartFlightSimulator(drive.Fs(), shell, script, "c:\\fs\\"));
         },
         {{"Wine is not installed (no wine program on the PATH), so Flight Simulator cannot be "
           "started.  Install wine and wine32 (see the README)."}}},
        {"a package's program file",
         [&] { mainwindow::OpenPackageFile(shell, script, "c:\\stage\\setup.exe"); },
         {{"The file c:\\stage\\setup.exe is a program.  Starting it runs it on this computer.  "
           "Do you want to start it?",
           MsgButtons::YesNo, MsgIcon::Question, MsgAnswer::Yes},
          {"Wine is not installed (no wine program on the PATH), so c:\\stage\\setup.exe cannot "
           "be started.  Install wine and wine32 (see the README)."}}},
        {"the About box's system information",
         [&] { about.cmdSysInfo.Click(); },
         {{"Wine is not installed (no wine program on the PATH), so "
           "c:\\windows\\system32\\msinfo32.exe cannot be started.  Install wine and wine32 (see "
           "the README)."},
          {"System Information Is Unavailable At This Time", MsgButtons::OK, MsgIcon::None}}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // The whole exchange is queued before the road is taken, because the boxes are answered
        // while take is still running.
        for (const Shown& shown : road.shown) {
            script.ExpectMessage(shown.text, shown.buttons, shown.icon, shown.answer);
        }
        road.take();
        script.VerifyDone();
        // The launcher is shared by the roads and its list is not reset, so it must still be empty
        // after each of them.
        EXPECT_TRUE(launcher.started.empty());
    }
}

} // namespace
} // namespace apptest
