/*
 * Exercises two helpers that put new contents on the host disk: a temporary file written beside
 * its target and given the target's name on commit, and a tracker that decides whether a file's
 * flush can wait for the end of a batch. The temporary file tests work on a real directory and
 * judge the result by listing it. Most of the tracker's tests need no disk, because it compares
 * only a path and a file's device and inode.
 */
#include "platform/HostReplace.h"

#include "platform/FileError.h"
#include "platform/HostCalls.h"
#include "tests/platform/FileErrorNumber.h"
#include "tests/support/TempDrive.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace host = platform::host;
using platformtest::FileErrorNumber;

class TemporaryFiles : public ::testing::Test {
protected:
    void SetUp() override { drive.MakeDir("c:\\d"); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator returns entries in no particular order, so sorting makes the lists
        // comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempDrive drive;
    // Computed while the fixture is constructed, before SetUp makes the directory; drive must stay
    // declared above it.
    const std::string dir = drive.HostPath("c:\\d").string();
};

TEST_F(TemporaryFiles, HiddenBesideTheTargetAndGoneUnlessCommitted) {
    {
        // The inner scope ends the temporary file's life without a commit, so its destructor has
        // to remove the file before the names are listed again.
        host::TemporaryFile file(dir, "Panel.cfg", "c:\\d\\panel.cfg");
        file.Write("half", 4);
        const std::filesystem::path path = file.Path();
        EXPECT_EQ(path.parent_path(), dir);
        // Searching backwards from position 0 can match only at the start, so this is a test for a
        // prefix.
        EXPECT_EQ(path.filename().string().rfind(".Panel.cfg.", 0), 0u) << path;
        EXPECT_EQ(Names().size(), 1u);
    }
    EXPECT_TRUE(Names().empty());
}

TEST_F(TemporaryFiles, TheLongestTargetNameStillGetsOne) {
    // A name of 255 bytes is the longest that common Linux file systems take, so a dot and a
    // suffix cannot simply be added to it.
    const std::string name(255, 'n');
    host::TemporaryFile file(dir, name, "c:\\d\\long");
    file.Write("bytes", 5);
    file.CommitAs(dir + "/" + name, false, true);
    EXPECT_EQ(Names(), std::vector<std::string>{name});
}

TEST_F(TemporaryFiles, ANewFileNeverReplacesOneThatAppearedMeanwhile) {
    drive.WriteFile("c:\\d\\Target.txt", "theirs");
    try {
        // Declared inside the try, so unwinding destroys it before the directory is listed below.
        // The error has to carry the Windows path given here, not the host path of the commit.
        host::TemporaryFile file(dir, "Target.txt", "c:\\d\\target.txt");
        file.Write("ours", 4);
        file.CommitAs(dir + "/Target.txt", false, false);
        ADD_FAILURE() << "committed over an existing file";
    } catch (const platform::FileError& error) {
        EXPECT_EQ(error.Number(), platform::kFileExists);
        EXPECT_EQ(error.Path(), "c:\\d\\target.txt");
    }
    EXPECT_EQ(drive.ReadFile("c:\\d\\Target.txt"), "theirs");
    EXPECT_EQ(Names(), std::vector<std::string>{"Target.txt"});

    host::TemporaryFile file(dir, "Target.txt", "c:\\d\\target.txt");
    file.Write("ours", 4);
    // With both flags true, the commit goes over the file that stopped it above.
    file.CommitAs(dir + "/Target.txt", true, true);
    EXPECT_EQ(drive.ReadFile("c:\\d\\Target.txt"), "ours");
    EXPECT_EQ(Names(), std::vector<std::string>{"Target.txt"});
}

TEST_F(TemporaryFiles, NoneInAMissingDirectory) {
    // Nothing is written or committed: the constructor itself has to fail.
    EXPECT_EQ(FileErrorNumber([&] { host::TemporaryFile(dir + "/gone", "a.txt", "c:\\gone\\a"); }),
              platform::kFileNotFound);
}

// A file's status as a replacement finds it: only its device and inode count.
struct stat FileOn(dev_t device, ino_t inode) {
    struct stat status {};
    status.st_dev = device;
    status.st_ino = inode;
    return status;
}

TEST(DurableWrites, ANewFileInABatchWaitsForTheBatchsEnd) {
    const std::string path = "/sim/gauges/a.gau";
    const std::optional<struct stat> none;
    const std::optional<struct stat> existing = FileOn(1, 2);
    host::DurableWrites writes;
    EXPECT_FALSE(writes.Defers(path, none));
    EXPECT_FALSE(writes.Defers(path, existing));
    writes.BeginBatch();
    // Batches nest, so two begins need two ends before a new file stops being deferred.
    writes.BeginBatch();
    EXPECT_TRUE(writes.Defers(path, none));
    EXPECT_FALSE(writes.Defers(path, existing));
    writes.EndBatch();
    EXPECT_TRUE(writes.Defers(path, none)) << "an inner batch's end leaves the outer one";
    writes.EndBatch();
    EXPECT_FALSE(writes.Defers(path, none));
    writes.EndBatch(); // an end without a batch does nothing
    EXPECT_FALSE(writes.Defers(path, none));
}

TEST(DurableWrites, OnlyAFileTheBatchCreatedIsReplacedWithoutAFlushOfItsOwn) {
    const std::string path = "/sim/gauges/a.gau";
    const struct stat created = FileOn(1, 2);
    const struct stat replacement = FileOn(1, 3);
    host::DurableWrites writes;
    writes.Created(path, created); // outside a batch: it was flushed
    writes.BeginBatch();
    EXPECT_FALSE(writes.Defers(path, created)) << "written before the batch";
    writes.Created(path, created);
    EXPECT_TRUE(writes.Defers(path, created));
    EXPECT_FALSE(writes.Defers(path, replacement)) << "another file in its place";
    EXPECT_FALSE(writes.Defers("/sim/gauges/b.gau", created)) << "the file under another name";
    // Recording the same path again replaces the identity kept for it: inode 3 now counts and
    // inode 2 no longer does.
    writes.Created(path, replacement);
    EXPECT_TRUE(writes.Defers(path, replacement)) << "the replacement is the batch's own too";
    EXPECT_FALSE(writes.Defers(path, created));
    writes.EndBatch();
    writes.BeginBatch();
    EXPECT_FALSE(writes.Defers(path, replacement)) << "made durable by the last batch's end";
    writes.EndBatch();
}

TEST(DurableWrites, AFlushThatCannotBeMadeFailsForTheWindowsPath) {
    testsupport::TempDrive drive;
    drive.MakeDir("c:\\d");
    const std::string dir = drive.HostPath("c:\\d").string();
    const std::string gone = drive.HostPath("c:\\gone").string();
    const auto dirStatus = host::Status(dir);
    host::DurableWrites writes;
    EXPECT_EQ(FileErrorNumber([&] { writes.Settle(gone, std::nullopt, "c:\\gone\\a", false); }),
              platform::kFileNotFound);
    writes.BeginBatch();
    // Even inside a batch a missing directory is reported at once, although the status passed in
    // belongs to a directory that exists.
    EXPECT_EQ(FileErrorNumber([&] { writes.Settle(gone, dirStatus, "c:\\gone\\a", true); }),
              platform::kFileNotFound);
    writes.Settle(dir, dirStatus, "c:\\d\\a", true);
    writes.CreatedDirectory(dir, std::nullopt, "c:\\d\\sub");
    // A failed entry left over from the call above would show up here.
    EXPECT_NO_THROW(writes.EndBatch());
}

} // namespace
