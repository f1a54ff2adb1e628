/*
 * Starts a session on drives worked out from a WINEPREFIX value and a home folder, and checks
 * whether a warning about the prefix comes up. Each case builds its own drive map, file system,
 * script and session, queues the warning if one is due, then the messages of a first run that is
 * given up. The end of the program comes from the splash timer's tick, not from Start.
 */
#include "platform/HostFileSystem.h"
#include "tests/app/SessionFixture.h"
#include "ui/ProgramEnded.h"

#include <filesystem>
#include <optional>

namespace apptest {
namespace {

namespace fs = std::filesystem;
using ui::MsgButtons;
using ui::MsgIcon;

// A first start on the drives the environment gives, given up in the Locations dialog.
// A WINEPREFIX that names no prefix is said once, before anything else.
TEST(WinePrefixStartTest, AWinePrefixThatNamesNoPrefixIsReportedFirst) {
    testsupport::TempDrive scratch;
    const fs::path root = scratch.Root();
    fs::create_directories(root / "app");
    fs::create_directories(root / "home");
    fs::create_directories(root / "games prefix" / "dosdevices");
    fs::create_symlink(root / "drive_c", root / "games prefix" / "dosdevices" / "c:");
    // Drive z: on the host's root gives a Windows name to folders that c: does not cover, such as
    // app.
    fs::create_symlink("/", root / "games prefix" / "dosdevices" / "z:");
    const std::string nowhere = (root / "nowhere").string();
    // The space and the apostrophe make quoting necessary in the suggested command. Inside single
    // quotes an apostrophe is written '\'', which closes the quotes, adds an escaped one and opens
    // them again: it's here becomes 'it'\''s here'.
    const std::string spaced = (root / "it's here").string();
    const std::string home = (root / "home").string();
    const std::string prefix = (root / "games prefix").string();
    struct Case {
        const char* name;
        const char* winePrefix;
        // Empty when no warning is due, as with a good prefix or with WINEPREFIX unset, which the
        // null pointer stands for.
        std::optional<std::string> reported;
    };
    for (const Case& c :
         {Case{"no such prefix", nowhere.c_str(),
               "WINEPREFIX is set to " + nowhere + ", but no Wine prefix is there (" + nowhere +
                   "/dosdevices holds no drives).  Only drive Z: is available (Z:\\ is the "
                   "whole file system), so C: paths cannot be used.  To make the prefix, run: "
                   "WINEPREFIX=" +
                   nowhere + " winecfg"},
          Case{"a name the shell must be given quoted", spaced.c_str(),
               "WINEPREFIX is set to " + spaced + ", but no Wine prefix is there (" + spaced +
                   "/dosdevices holds no drives).  Only drive Z: is available (Z:\\ is the "
                   "whole file system), so C: paths cannot be used.  To make the prefix, run: "
                   "WINEPREFIX='" +
                   root.string() + "/it'\\''s here' winecfg"},
          Case{"the default prefix missing", nullptr, std::nullopt},
          Case{"a prefix", prefix.c_str(), std::nullopt}}) {
        SCOPED_TRACE(c.name);
        platform::DriveMap drives = platform::DriveMap::FromEnvironment(c.winePrefix, home.c_str());
        platform::HostFileSystem fileSystem(drives);
        testsupport::ScriptedPrompter script;
        testsupport::ScriptedUi forms{script};
        platform::FixedScreen screen{19200, 14400};
        RecordingShell shell;
        const std::string appDir = *drives.ToWindows(root / "app") + "\\";
        app::Session session{{fileSystem, shell, forms, script, screen, appDir, appDir,
                              appDir + "stowhold", drives}};
        // Queued ahead of the first run's messages, since the warning must come before them.
        if (c.reported) {
            script.ExpectMessage(*c.reported, MsgButtons::OK, MsgIcon::Exclamation);
        }
        ExpectFirstRunGivenUp(script);
        session.Start();
        EXPECT_THROW(session.Splash().Timer1.Tick(), ui::ProgramEnded);
        script.VerifyDone();
    }
}

} // namespace
} // namespace apptest
