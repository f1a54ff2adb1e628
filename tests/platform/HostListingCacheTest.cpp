#include "platform/FileError.h"
#include "tests/support/TempDrive.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

std::string ReadOrMissing(platform::FileSystem& fs, const std::string& path) {
    try {
        return fs.ReadFile(path);
    } catch (const platform::FileError&) {
        return "missing";
    }
}

std::string ListedNames(platform::FileSystem& fs, const std::string& dir) {
    std::string names;
    for (const platform::DirEntry& entry : fs.ListDirectory(dir, true)) {
        names += entry.name + ";";
    }
    return names;
}

struct ChangeCase {
    const char* what;
    std::function<void(testsupport::TempDrive&)> prepare;
    std::function<std::string(platform::FileSystem&)> ask; // by a spelling of other case
    std::function<void(testsupport::TempDrive&)> change;   // on the host, past this layer
    std::string before;
    std::string after;
};

void Rename(testsupport::TempDrive& drive, const char* from, const char* to) {
    std::filesystem::rename(drive.HostPath(from), drive.HostPath(to));
}

// Listings kept between calls must never answer for a directory that changed meanwhile.
TEST(HostListingCache, ChangesMadeOnTheHostBetweenTwoCallsAreSeen) {
    const std::vector<ChangeCase> cases = {
        {"renamed away", [](auto& d) { d.WriteFile("c:\\Renamed\\Panel.CFG", "p"); },
         [](auto& fs) { return ReadOrMissing(fs, "c:\\renamed\\panel.cfg"); },
         [](auto& d) { Rename(d, "c:\\Renamed\\Panel.CFG", "c:\\Renamed\\Other.CFG"); }, "p",
         "missing"},
        {"created", [](auto& d) { d.WriteFile("c:\\Created\\Old.txt", ""); },
         [](auto& fs) { return fs.IsFile("c:\\created\\new.txt") ? "file" : "none"; },
         [](auto& d) { d.WriteFile("c:\\Created\\NEW.TXT", ""); }, "none", "file"},
        {"exact spelling created beside its twin",
         [](auto& d) { d.WriteFile("c:\\Twin\\Panel.CFG", "upper"); },
         [](auto& fs) { return ReadOrMissing(fs, "c:\\twin\\panel.cfg"); },
         [](auto& d) { d.WriteFile("c:\\Twin\\panel.cfg", "exact"); }, "upper", "exact"},
        {"replaced in another case", [](auto& d) { d.WriteFile("c:\\Replaced\\Panel.CFG", "old"); },
         [](auto& fs) { return ReadOrMissing(fs, "c:\\replaced\\panel.cfg"); },
         [](auto& d) {
             std::filesystem::remove(d.HostPath("c:\\Replaced\\Panel.CFG"));
             d.WriteFile("c:\\Replaced\\PANEL.cfg", "new");
         },
         "old", "new"},
        {"created, and the directory's modification time set back",
         [](auto& d) { d.MakeDir("c:\\Late"); },
         [](auto& fs) { return fs.IsFile("c:\\late\\late.txt") ? "file" : "none"; },
         [](auto& d) {
             const std::string dir = d.HostPath("c:\\Late").string();
             struct stat before {};
             ASSERT_EQ(stat(dir.c_str(), &before), 0);
             d.WriteFile("c:\\Late\\Late.TXT", "");
             const struct timespec times[2] = {before.st_atim, before.st_mtim};
             ASSERT_EQ(utimensat(AT_FDCWD, dir.c_str(), times, 0), 0);
         },
         "none", "file"},
        {"a directory on the way replaced by another",
         [](auto& d) { d.WriteFile("c:\\Swap\\Sub\\A.txt", ""); },
         [](auto& fs) { return ListedNames(fs, "c:\\swap\\sub"); },
         [](auto& d) {
             Rename(d, "c:\\Swap\\Sub", "c:\\Swap\\Gone");
             d.WriteFile("c:\\Swap\\SUB\\B.txt", "");
         },
         "A.txt;", "B.txt;"},
        {"listed again after a file was added",
         [](auto& d) { d.WriteFile("c:\\Listed\\A.txt", ""); },
         [](auto& fs) { return ListedNames(fs, "c:\\LISTED"); },
         [](auto& d) { d.WriteFile("c:\\Listed\\b.txt", ""); }, "A.txt;", "A.txt;b.txt;"},
        {"twins: the exact spelling first, else the lowest in byte order",
         [](auto& d) {
             d.WriteFile("c:\\Twins\\readme.TXT", "lower");
             d.WriteFile("c:\\Twins\\README.txt", "upper");
         },
         [](auto& fs) {
             return ReadOrMissing(fs, "c:\\twins\\readme.TXT") + "," +
                    ReadOrMissing(fs, "c:\\twins\\readme.txt") + "," + ListedNames(fs, "c:\\twins");
         },
         [](auto&) {}, "lower,upper,README.txt;", "lower,upper,README.txt;"},
    };

    testsupport::TempDrive drive;
    for (const ChangeCase& c : cases) {
        c.prepare(drive);
    }
    // A listing is kept only once its directory's last change lies further back than a tick.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    platform::HostFileSystem& fs = drive.Fs();
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.ask(fs), c.before);
        EXPECT_EQ(c.ask(fs), c.before);
        c.change(drive);
        EXPECT_EQ(c.ask(fs), c.after);
    }
}

} // namespace
