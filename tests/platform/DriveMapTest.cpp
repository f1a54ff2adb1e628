/*
 * Builds drive maps from symbolic links in a temporary directory, from given environment values
 * and by hand, then checks translations between Windows and host paths in both directions. The
 * table tests build a map once and only ask it afterwards. The test of the current drive changes
 * one map step by step, so its later expectations depend on the calls before them. The last test
 * needs no map and checks the path parser alone.
 */
#include "platform/DriveMap.h"

#include "platform/FileError.h"
#include "platform/WindowsPath.h"
#include "tests/support/TempDrive.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(DriveMapTable, ReadsTheDriveLinksOfAWinePrefix) {
    testsupport::TempDrive scratch;
    const fs::path prefix = scratch.Root() / "prefix";
    fs::create_directories(prefix / "dosdevices");
    fs::create_directories(prefix / "drive_c");
    // The target is relative to dosdevices, so HostRoot has to resolve it to prefix/drive_c
    // instead of handing back the text of the link.
    fs::create_symlink("../drive_c", prefix / "dosdevices" / "c:");
    fs::create_symlink("/", prefix / "dosdevices" / "z:");
    // A name with two colons links a device, and notadrive is no drive name at all. Neither may
    // turn up in Drives(), which leaves C: and Z:.
    fs::create_symlink("/dev/sr0", prefix / "dosdevices" / "d::");
    fs::create_directories(prefix / "dosdevices" / "notadrive");

    const platform::DriveMap map = platform::DriveMap::FromDosDevices(prefix / "dosdevices");
    EXPECT_EQ(map.Drives(), (std::vector<std::string>{"C:", "Z:"}));
    EXPECT_EQ(map.HostRoot('c'), prefix / "drive_c");
    EXPECT_EQ(map.HostRoot('Z'), fs::path("/"));
    EXPECT_EQ(map.WinePrefix(), prefix);

    // A host path goes back through the mapping with the longest matching target.
    EXPECT_EQ(map.ToWindows(prefix / "drive_c" / "Program Files" / "x.exe"),
              "C:\\Program Files\\x.exe");
    EXPECT_EQ(map.ToWindows(prefix / "drive_c"), "C:\\");
    EXPECT_EQ(map.ToWindows("/usr/share"), "Z:\\usr\\share");
    // Dot-dot parts must not spoil the match: drive_c/../drive_c/a is the same place as drive_c/a.
    EXPECT_EQ(map.ToWindows(prefix / "drive_c" / ".." / "drive_c" / "a"), "C:\\a");
    EXPECT_EQ(map.ToHost("c:\\Program Files\\x.exe"),
              prefix / "drive_c" / "Program Files" / "x.exe");
    EXPECT_EQ(map.FallbackDrive(), "C:");
}

TEST(DriveMapTable, ThePrefixComesFromWinePrefix) {
    testsupport::TempDrive scratch;
    const fs::path prefix = scratch.Root() / "games prefix";
    fs::create_directories(prefix / "dosdevices");
    // The target lies outside the prefix, so WinePrefix() cannot be worked out from where c:
    // leads.
    fs::create_symlink(scratch.Root() / "drive_c", prefix / "dosdevices" / "c:");
    const char* saved = std::getenv("WINEPREFIX");
    // Copied before setenv runs, because overwriting the variable may invalidate the pointer that
    // getenv returned.
    const std::string savedValue = saved ? saved : "";
    setenv("WINEPREFIX", prefix.c_str(), 1);
    const platform::DriveMap map = platform::DriveMap::FromWinePrefix();
    // Put back before the expectations, so that tests running later in this process see the old
    // environment. The pointer tells unset from empty, which the copied string cannot.
    if (saved) {
        setenv("WINEPREFIX", savedValue.c_str(), 1);
    } else {
        unsetenv("WINEPREFIX");
    }
    EXPECT_EQ(map.Drives(), (std::vector<std::string>{"C:"}));
    EXPECT_EQ(map.HostRoot('C'), scratch.Root() / "drive_c");
    EXPECT_EQ(map.WinePrefix(), prefix);
}

// Only a WINEPREFIX that is set and names no prefix counts as missing; a missing ~/.wine is
// the plain machine without Wine.
TEST(DriveMapTable, AWinePrefixThatNamesNoPrefixIsKept) {
    testsupport::TempDrive scratch;
    const fs::path prefix = scratch.Root() / "prefix";
    fs::create_directories(prefix / "dosdevices");
    fs::create_symlink("/", prefix / "dosdevices" / "z:");
    fs::create_directories(scratch.Root() / "bare");
    fs::create_directories(scratch.Root() / "devices only" / "dosdevices");
    fs::create_symlink("/dev/sr0", scratch.Root() / "devices only" / "dosdevices" / "d::");
    // The cases below hold plain pointers into these strings, so the strings must live until the
    // loop is done.
    const std::string nowhere = (scratch.Root() / "nowhere").string();
    const std::string bare = (scratch.Root() / "bare").string();
    const std::string devicesOnly = (scratch.Root() / "devices only").string();
    const std::string home = (scratch.Root() / "home").string();
    // The first two pointers after the name are the environment values, nullptr meaning unset;
    // missing and prefix are the expected answers.
    struct Case {
        const char* name;
        const char* winePrefix;
        const char* home;
        std::optional<std::string> missing;
        std::optional<fs::path> prefix;
    };
    for (const Case& c :
         {Case{"no such directory", nowhere.c_str(), home.c_str(), nowhere, {}},
          Case{"no dosdevices", bare.c_str(), home.c_str(), bare, {}},
          Case{"no drive in dosdevices", devicesOnly.c_str(), nullptr, devicesOnly, {}},
          Case{"a prefix", prefix.c_str(), home.c_str(), {}, prefix},
          Case{"unset, no ~/.wine", nullptr, home.c_str(), {}, {}},
          Case{"empty, no ~/.wine", "", home.c_str(), {}, {}},
          Case{"neither set", nullptr, nullptr, {}, {}}}) {
        SCOPED_TRACE(c.name);
        const platform::DriveMap map = platform::DriveMap::FromEnvironment(c.winePrefix, c.home);
        EXPECT_EQ(map.MissingWinePrefix(), c.missing);
        EXPECT_EQ(map.WinePrefix(), c.prefix);
        // The valid prefix has Z: because of its own link, the other cases because a map without a
        // usable table falls back to it.
        EXPECT_EQ(map.Drives(), (std::vector<std::string>{"Z:"}));
        EXPECT_EQ(map.HostRoot('Z'), fs::path("/"));
    }
}

TEST(DriveMapTable, WithoutADriveTableZIsTheHostRoot) {
    testsupport::TempDrive scratch;
    // A directory that does not exist raises no error.
    const platform::DriveMap map = platform::DriveMap::FromDosDevices(scratch.Root() / "missing");
    EXPECT_EQ(map.Drives(), (std::vector<std::string>{"Z:"}));
    EXPECT_EQ(map.HostRoot('Z'), fs::path("/"));
    EXPECT_EQ(map.WinePrefix(), std::nullopt);
    // C: is the fallback where it is mapped, as in the first test; here Z: is the one drive there
    // is.
    EXPECT_EQ(map.FallbackDrive(), "Z:");
    EXPECT_EQ(map.ToWindows("/etc/hosts"), "Z:\\etc\\hosts");
}

TEST(DriveMapTable, UnmappedDrivesAndOtherFormsHaveNoHostPath) {
    platform::DriveMap map;
    map.Map('d', "/srv/data");
    EXPECT_EQ(map.ToHost("d:\\x"), fs::path("/srv/data/x"));
    EXPECT_EQ(map.ToHost("c:\\x"), std::nullopt);
    EXPECT_EQ(map.ToHost("\\\\server\\share\\x"), std::nullopt);
    // D: is mapped, yet a forward slash does not count as a separator in a Windows path.
    EXPECT_EQ(map.ToHost("d:/x"), std::nullopt);
    // The text begins with /srv/data but the directory is another one, so targets are matched by
    // whole components. No answer also means that a map filled by hand gets no Z: at the host
    // root.
    EXPECT_EQ(map.ToWindows("/srv/database"), std::nullopt);
    EXPECT_EQ(map.FallbackDrive(), "D:");
}

TEST(DriveMapCurrent, CurrentDriveAndDirectoryPerDrive) {
    testsupport::TempDrive drive;
    platform::DriveMap& map = drive.Drives();
    drive.AddDrive('E');
    EXPECT_EQ(map.CurrentDrive(), "C:");
    // A drive whose directory was never set stands at its root.
    EXPECT_EQ(map.CurrentDirectory("e:"), "E:\\");
    map.SetCurrentDirectory("e:", "e:\\games");
    map.SetCurrentDrive("e:");
    EXPECT_EQ(map.CurrentDrive(), "E:");
    // The directory keeps the case it was set with and gains a closing backslash.
    EXPECT_EQ(map.CurrentDirectory("E:"), "e:\\games\\");
    // Without a backslash after the colon the path is relative to the current directory of E:. The
    // next one is already absolute and comes back unchanged.
    EXPECT_EQ(map.Absolute("e:fs2002"), "e:\\games\\fs2002");
    EXPECT_EQ(map.Absolute("c:\\x"), "c:\\x");

    try {
        map.SetCurrentDrive("q:");
        FAIL() << "an unmapped drive became current";
    } catch (const platform::FileError& error) {
        EXPECT_EQ(error.Number(), platform::kDeviceUnavailable);
    }
    // A mapped drive whose root does not exist is refused like an unmapped one, and E: stays
    // current after both refusals.
    map.Map('R', drive.Root() / "no-medium");
    EXPECT_THROW(map.SetCurrentDrive("R:"), platform::FileError);
    EXPECT_EQ(map.CurrentDrive(), "E:");
}

TEST(WindowsPathParsing, ComponentsAsWindowsResolvesThem) {
    // Traced: the single dot is dropped, dot-dot takes b away, "c. " loses its trailing dot and
    // space, and doubled or closing backslashes add nothing. That leaves a, c and d.
    const auto parsed = platform::ParseWindowsPath("c:\\a\\.\\b\\..\\c. \\\\d\\");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->drive, 'C');
    EXPECT_EQ(parsed->components, (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(platform::FormatWindowsPath(*parsed), "C:\\a\\c\\d");
    // Refused in turn: nothing after the colon, a drive-relative path, a digit as drive, a forward
    // slash, a wildcard, a control character, a component of nothing but dots, and a server share.
    for (const char* bad :
         {"c:", "c:x", "1:\\x", "c:\\a/b", "c:\\a?", "c:\\a\tb", "c:\\...", "\\\\server\\share"}) {
        EXPECT_FALSE(platform::ParseWindowsPath(bad)) << bad;
    }
}

} // namespace
