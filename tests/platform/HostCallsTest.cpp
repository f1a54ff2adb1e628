/*
 * Exercises the thin layer over the host's own file calls: renaming without replacing, flushing
 * and reading directories, comparing entries and converting times. Files are laid out by Windows
 * path on a temporary drive, and Host() gives the host paths these calls take. Failures come back
 * as errno values, except that SyncDirectory throws a FileError.
 */
#include "platform/HostCalls.h"

#include "platform/FileError.h"
#include "tests/support/TempDrive.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace host = platform::host;

class HostCalls : public ::testing::Test {
protected:
    std::string Host(const char* path) const { return drive.HostPath(path).string(); }

    testsupport::TempDrive drive;
};

TEST_F(HostCalls, ARenameThatMustNotReplaceLeavesAnExistingTargetAlone) {
    drive.WriteFile("c:\\d\\from.txt", "from");
    drive.WriteFile("c:\\d\\to.txt", "to");
    // The result is the errno value itself, with 0 for success.
    EXPECT_EQ(host::RenameNoReplace(Host("c:\\d\\from.txt"), Host("c:\\d\\to.txt")), EEXIST);
    EXPECT_EQ(drive.ReadFile("c:\\d\\to.txt"), "to");
    EXPECT_EQ(drive.ReadFile("c:\\d\\from.txt"), "from");

    EXPECT_EQ(host::RenameNoReplace(Host("c:\\d\\none.txt"), Host("c:\\d\\new.txt")), ENOENT);
    EXPECT_EQ(host::RenameNoReplace(Host("c:\\d\\from.txt"), Host("c:\\d\\new.txt")), 0);
    EXPECT_EQ(drive.ReadFile("c:\\d\\new.txt"), "from");
    EXPECT_FALSE(drive.HostExists("c:\\d\\from.txt"));
}

TEST_F(HostCalls, AFailedDirectoryFlushFailsForTheWindowsPath) {
    drive.MakeDir("c:\\d");
    // The first path is the one flushed; the second need not exist and serves to name the file in
    // an error.
    EXPECT_NO_THROW(host::SyncDirectory(Host("c:\\d"), "c:\\d\\a.txt"));
    try {
        host::SyncDirectory(Host("c:\\gone"), "c:\\gone\\a.txt");
        ADD_FAILURE() << "no error";
    } catch (const platform::FileError& error) {
        EXPECT_EQ(error.Number(), platform::kFileNotFound);
        EXPECT_EQ(error.Path(), "c:\\gone\\a.txt");
    }
}

TEST_F(HostCalls, DirectoryNamesComeWithoutDotEntries) {
    drive.WriteFile("c:\\d\\b.txt", "");
    drive.MakeDir("c:\\d\\A");
    const host::FileDescriptor dir(host::OpenDirectory(Host("c:\\d")));
    ASSERT_TRUE(dir.IsOpen());
    int error = 0;
    auto names = host::ReadNames(dir.Get(), error);
    ASSERT_TRUE(names);
    // The host returns names in no set order. Sorted by bytes, the capital A comes before b.
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (std::vector<std::string>{"A", "b.txt"}));

    // Here the reason is in errno and has to be read before another call changes it; ReadNames
    // hands its reason out through the argument.
    EXPECT_EQ(host::OpenDirectory(Host("c:\\d\\b.txt")), -1);
    EXPECT_EQ(errno, ENOTDIR);
    EXPECT_FALSE(host::ReadNames(-1, error));
    EXPECT_EQ(error, EBADF);
}

TEST_F(HostCalls, HardLinksAreOneEntryAndAMissingOneIsNone) {
    drive.WriteFile("c:\\d\\a.txt", "a");
    drive.WriteFile("c:\\d\\b.txt", "b");
    // The strings from Host() live until the end of the full expression, so both pointers hold
    // during the call.
    ASSERT_EQ(link(Host("c:\\d\\a.txt").c_str(), Host("c:\\d\\same.txt").c_str()), 0);
    EXPECT_TRUE(
        host::SameEntry(host::Status(Host("c:\\d\\a.txt")), host::Status(Host("c:\\d\\same.txt"))));
    EXPECT_FALSE(
        host::SameEntry(host::Status(Host("c:\\d\\a.txt")), host::Status(Host("c:\\d\\b.txt"))));
    // Equal paths are not enough: without a status on either side there is no entry to be the
    // same.
    EXPECT_FALSE(host::SameEntry(host::Status(Host("c:\\d\\none.txt")),
                                 host::Status(Host("c:\\d\\none.txt"))));
}

TEST(HostTimes, FileTimesKeepTheirNanosecondsOnBothSidesOfTheEpoch) {
    using namespace std::chrono;
    const std::vector<platform::FileTime> times = {
        platform::FileTime(sys_days{year{2002} / 4 / 1} + 13h + 5min + 123456789ns),
        platform::FileTime(sys_days{year{1969} / 12 / 31} + 23h + 59min + 59s + 250ms),
        platform::FileTime(),
    };
    for (const platform::FileTime time : times) {
        const struct timespec spec = host::ToTimespec(time);
        // The host accepts nanoseconds only from 0 to 999,999,999, also for times before the
        // epoch.
        EXPECT_GE(spec.tv_nsec, 0);
        EXPECT_LT(spec.tv_nsec, 1'000'000'000);
        EXPECT_EQ(host::ToFileTime(spec), time);
    }
    // This time is 750 ms before the epoch, which is -1 s plus 250,000,000 ns. Rounding the
    // seconds towards zero would leave -750,000,000 ns, out of range.
    EXPECT_EQ(host::ToTimespec(times[1]).tv_sec, -1);
    EXPECT_EQ(host::ToTimespec(times[1]).tv_nsec, 250'000'000);
}

} // namespace
