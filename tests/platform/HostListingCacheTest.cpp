/*
 * Checks when a directory listing may be kept and when it has to be read again. The first test
 * works through the whole file system: each case prepares a directory, asks about it, changes it
 * on the host and asks again. The KeptListings tests use the cache alone, with a clock they set,
 * and tell a kept listing from a new one by Reads(). There Find() reads the directory if it must,
 * Known() answers only from what is kept, and Change() merges a change of the program's own, given
 * the directory's status from before it.
 */
#include "platform/HostListingCache.h"

#include "platform/FileError.h"
#include "platform/HostCalls.h"
#include "tests/support/TempDrive.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

// Turns any FileError into a word, so that a case can compare both outcomes as text.
std::string ReadOrMissing(platform::FileSystem& fs, const std::string& path) {
    try {
        return fs.ReadFile(path);
    } catch (const platform::FileError&) {
        return "missing";
    }
}

// Joins the names in the order of the listing, so a change of order would show as well.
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

// Goes straight to the host, so the file system under test is not told of the rename.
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
             // The new file has another spelling than the removed one. A kept listing would lead
             // to Panel.CFG, which is gone.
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
             // With the modification time set back, the addition is invisible to anyone who
             // compares only that. The change time cannot be set this way and has moved on, so it
             // has to be compared too.
             const struct timespec times[2] = {before.st_atim, before.st_mtim};
             ASSERT_EQ(utimensat(AT_FDCWD, dir.c_str(), times, 0), 0);
         },
         "none", "file"},
        {"a directory on the way replaced by another",
         [](auto& d) { d.WriteFile("c:\\Swap\\Sub\\A.txt", ""); },
         [](auto& fs) { return ListedNames(fs, "c:\\swap\\sub"); },
         [](auto& d) {
             // Two listings are out of date after this: that of Swap, where Sub is now spelled
             // SUB, and that of the directory which was renamed.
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
             // Two host files whose names differ only in case. The spelling readme.txt matches
             // neither exactly, so README.txt wins, as R sorts before r in byte order, and the
             // listing shows that one alone.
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
    // Each case has a directory of its own, so all of them can be prepared first and share a
    // single wait.
    for (const ChangeCase& c : cases) {
        c.prepare(drive);
    }
    // A listing is kept only once its directory's last change lies further back than a tick.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    platform::HostFileSystem& fs = drive.Fs();
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.ask(fs), c.before);
        // Asked a second time, so that the answer can come from the listing kept by the first
        // call.
        EXPECT_EQ(c.ask(fs), c.before);
        c.change(drive);
        EXPECT_EQ(c.ask(fs), c.after);
    }
}

// The cache itself, with a clock the test sets against the directory's stamps.
class KeptListings : public testing::Test {
protected:
    void SetUp() override {
        drive.WriteFile("c:\\d\\A.txt", "");
        dir = drive.HostPath("c:\\d").string();
    }
    // The directory has to exist, since the status is dereferenced directly.
    struct stat DirStatus() const {
        return *platform::host::Status(dir);
    }
    // The directory's last stamp, plus offset.
    std::int64_t AfterLastChange(std::int64_t offset) const {
        const struct stat status = DirStatus();
        // The later of the two stamps counts, because the modification time can be set back while
        // the change time moves on.
        return std::max(platform::host::Nanoseconds(status.st_mtim),
                        platform::host::Nanoseconds(status.st_ctim)) +
               offset;
    }
    // Changes the host only. The cache learns of it from a call to Change() or from a directory
    // status that no longer matches.
    void Create(const char* name) { drive.WriteFile(std::string("c:\\d\\") + name, ""); }

    testsupport::TempDrive drive;
    std::string dir;
    // The cache's clock reads this member, so a test moves time by assigning to it and need not
    // sleep.
    std::int64_t now = 0;
    platform::HostListingCache cache{[this] { return now; }};
};

constexpr std::int64_t kMillisecond = 1'000'000;
using Known = std::optional<std::optional<std::string>>;
// An empty outer value means that the cache cannot tell, an empty inner one that the name is known
// to be absent. Plain braces would build the outer empty value, hence in_place.
const Known kAbsent{std::in_place}; // the listing tells that no such name is there

TEST_F(KeptListings, AListingIsKeptOnlyOnceTheDirectorysLastChangeIsMoreThanATickBack) {
    // The limit is sharp: 20 ms after the last change is too early, one nanosecond more is enough.
    // The negative offset is a clock that runs behind the stamps. Within a tick, another change
    // could leave the same stamp and go unnoticed.
    const std::vector<std::pair<std::int64_t, bool>> cases = {
        {-1000 * kMillisecond, false},    {0, false},
        {20 * kMillisecond, false},       {20 * kMillisecond + 1, true},
        {kMillisecond * 3'600'000, true},
    };
    for (const auto& [offset, kept] : cases) {
        SCOPED_TRACE(offset);
        // A new cache for each offset, so that Reads() starts at zero. The offset is copied by
        // name because C++17 lambdas cannot capture a structured binding.
        platform::HostListingCache fresh{[&, offset = offset] { return AfterLastChange(offset); }};
        EXPECT_EQ(fresh.Find(dir, DirStatus(), "a.TXT"), "A.txt");
        EXPECT_EQ(fresh.Find(dir, DirStatus(), "a.txt"), "A.txt");
        // With a kept listing the second Find needs no read. Otherwise both calls read, and
        // Known() has nothing to answer from.
        EXPECT_EQ(fresh.Reads(), kept ? 1u : 2u);
        EXPECT_EQ(fresh.Known(dir, DirStatus(), "a.txt"), kept ? Known("A.txt") : Known());
    }
}

TEST_F(KeptListings, ListingsNotKeptAreReadAfreshEachTime) {
    // The clock stands exactly at the last change, so nothing may be kept.
    now = AfterLastChange(0);
    for (int pass = 0; pass < 2; ++pass) {
        platform::host::FoldedNames scratch;
        int error = 0;
        const platform::host::FileDescriptor dirFd(platform::host::OpenDirectory(dir));
        // A listing that is not kept goes into the caller's own map, and the result points there,
        // so it is valid only as long as that map. The keys are in upper case, the values as
        // spelled on disk.
        EXPECT_EQ(cache.Names(dir, dirFd.Get(), scratch, error), &scratch);
        EXPECT_EQ(scratch, (platform::host::FoldedNames{{"A.TXT", "A.txt"}}));
    }
    EXPECT_EQ(cache.Reads(), 2u);
}

TEST_F(KeptListings, OurOwnChangesJoinTheListingWithoutReadingItAgain) {
    // An hour past the last change, so the listing counts as settled, also after the changes made
    // below.
    now = AfterLastChange(3'600'000 * kMillisecond);
    // This is the one read of the test. Finding nothing still leaves a kept listing that the later
    // steps build on.
    ASSERT_EQ(cache.Find(dir, DirStatus(), "b.txt"), std::nullopt);

    // The status must be taken before the directory is touched. It shows the cache that its
    // listing was still current when the change began.
    struct stat before = DirStatus();
    Create("New.TXT");
    cache.Change(dir, before, {}, {"New.TXT"});
    EXPECT_EQ(cache.Known(dir, DirStatus(), "new.txt"), Known("New.TXT"));

    before = DirStatus();
    std::filesystem::rename(dir + "/New.TXT", dir + "/Renamed.txt");
    // A rename is reported as one name gone and one name added.
    cache.Change(dir, before, {"New.TXT"}, {"Renamed.txt"});
    EXPECT_EQ(cache.Known(dir, DirStatus(), "new.txt"), kAbsent);
    EXPECT_EQ(cache.Known(dir, DirStatus(), "RENAMED.TXT"), Known("Renamed.txt"));

    before = DirStatus();
    std::filesystem::remove(dir + "/A.txt");
    cache.Change(dir, before, {"A.txt"}, {});
    EXPECT_EQ(cache.Known(dir, DirStatus(), "a.txt"), kAbsent);
    EXPECT_EQ(cache.Reads(), 1u);

    const std::string created = dir + "/Fresh";
    std::filesystem::create_directory(created);
    // A directory just created is empty, so its listing can be kept without reading it: x is known
    // to be absent and the count stays at 1.
    cache.KeepCreated(created);
    EXPECT_EQ(cache.Known(created, *platform::host::Status(created), "x"), kAbsent);
    EXPECT_EQ(cache.Reads(), 1u);
}

TEST_F(KeptListings, AChangeOfOthersBeforeOneOfOursDropsTheListing) {
    now = AfterLastChange(3'600'000 * kMillisecond);
    ASSERT_EQ(cache.Find(dir, DirStatus(), "theirs.txt"), std::nullopt);
    Create("Theirs.txt");
    const struct stat before = DirStatus(); // as the change of ours resolved it
    Create("Ours.txt");
    // The status passed in already includes Theirs.txt, so it no longer fits the kept listing.
    // Adding only Ours.txt would leave a listing that calls Theirs.txt absent, so the next answer
    // must be "cannot tell" and the next Find a second read.
    cache.Change(dir, before, {}, {"Ours.txt"});
    EXPECT_EQ(cache.Known(dir, DirStatus(), "theirs.txt"), Known());
    EXPECT_EQ(cache.Find(dir, DirStatus(), "theirs.txt"), "Theirs.txt");
    EXPECT_EQ(cache.Reads(), 2u);
}

TEST_F(KeptListings, TwinsAreLeftToTheHostAndRemovingOneDropsTheListing) {
    // Becomes the twin of A.txt from SetUp, while Panel.cfg has none yet.
    Create("a.TXT");
    Create("Panel.cfg");
    now = AfterLastChange(3'600'000 * kMillisecond);
    // Neither file has exactly this spelling, so byte order decides, and A.txt comes before a.TXT.
    EXPECT_EQ(cache.Find(dir, DirStatus(), "A.TXT"), "A.txt");
    // With twins the answer depends on whether the exact spelling exists, so Known() leaves the
    // question open. Other names in the same listing are still answered.
    EXPECT_EQ(cache.Known(dir, DirStatus(), "a.txt"), Known());
    EXPECT_EQ(cache.Known(dir, DirStatus(), "panel.cfg"), Known("Panel.cfg"));

    struct stat before = DirStatus();
    Create("PANEL.CFG");
    cache.Change(dir, before, {}, {"PANEL.CFG"});
    EXPECT_EQ(cache.Known(dir, DirStatus(), "panel.cfg"), Known());
    // Both spellings are in the listing without another read, and PANEL.CFG wins because its
    // second byte A sorts before a.
    EXPECT_EQ(cache.Find(dir, DirStatus(), "panel.cfg"), "PANEL.CFG");
    EXPECT_EQ(cache.Reads(), 1u);

    before = DirStatus();
    std::filesystem::remove(dir + "/a.TXT");
    cache.Change(dir, before, {"a.TXT"}, {});
    EXPECT_EQ(cache.Known(dir, DirStatus(), "panel.cfg"), Known());
}

} // namespace
