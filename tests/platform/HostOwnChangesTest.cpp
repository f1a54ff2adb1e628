/*
 * Checks that a HostFileSystem keeps its remembered directory listings correct through its own
 * changes, notices changes made by others, and saves flushes inside a write batch. Here fs_ is the
 * file system under test, while drive_ plays the outsider that edits or inspects the host
 * directly. Results alone would not reveal repeated work, so the tests also read the counters for
 * directory reads and for files flushed on their own.
 */
#include "platform/FileError.h"
#include "platform/WriteBatch.h"
#include "tests/support/TempDrive.h"

#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// A clock an hour ahead of the host's: every directory counts as settled at once.
std::int64_t AnHourAhead() {
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    // Nanoseconds since the epoch. The cast comes before the multiplication so that the product is
    // computed in 64 bits.
    return (static_cast<std::int64_t>(now.tv_sec) + 3600) * 1'000'000'000 + now.tv_nsec;
}

// Returns once the host's coarse clock, which stamps directory changes, has ticked.
void WaitForTheNextStamp() {
    struct timespec start {};
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME_COARSE, &start);
    // Spins until either field moves. Two changes within one tick get the same stamp, so the later
    // one could not be told from the earlier by time.
    do {
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
    } while (now.tv_sec == start.tv_sec && now.tv_nsec == start.tv_nsec);
}

// Includes hidden entries and drops the order, so that the result can be compared with OnTheHost,
// whose iterator has no defined order.
std::set<std::string> Listed(platform::FileSystem& fs, const std::string& dir) {
    std::set<std::string> names;
    for (const platform::DirEntry& entry : fs.ListDirectory(dir, true)) {
        names.insert(entry.name);
    }
    return names;
}

std::set<std::string> OnTheHost(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class HostOwnChanges : public testing::Test {
protected:
    testsupport::TempDrive drive_;
    // Built separately from the file system inside drive_ so that it can be given its own clock.
    // It takes its drives from drive_, which must therefore be declared first.
    platform::HostFileSystem fs_{drive_.Drives(), AnHourAhead};
};

TEST_F(HostOwnChanges, FillingAFolderReadsItsListingOnceNotOnceAFile) {
    platform::WriteBatch batch(fs_);
    fs_.CreateDirectory("c:\\Textures");
    // Taken after the folder is created, so only reads made while filling it are counted.
    const std::uint64_t readsBefore = fs_.DirectoryReads();
    for (int i = 0; i < 300; ++i) {
        const std::string name = "c:\\textures\\Tex" + std::to_string(i) + ".BMP";
        if (i % 2 == 0) {
            fs_.ReplaceFile(name, "t");
        } else {
            drive_.WriteFile("c:\\src.bmp", "s");
            fs_.CopyFile("c:\\src.bmp", name, false);
        }
        // Looks up each new file in another spelling straight away, which needs a listing that
        // already contains it.
        ASSERT_TRUE(fs_.IsFile("C:\\TEXTURES\\tex" + std::to_string(i) + ".bmp")) << i;
        if (i % 3 == 0) { // restored in place, as a copy does with a compressed file
            fs_.ReplaceFile("c:\\textures\\tex" + std::to_string(i) + ".bmp", "restored");
        }
    }
    // The loop makes 300 files, 300 lookups and 100 replacements. Rereading the folder after each
    // new file would cost about 300 reads.
    EXPECT_LE(fs_.DirectoryReads() - readsBefore, 2u);
    EXPECT_EQ(Listed(fs_, "c:\\textures").size(), 300u);
    // 297 is odd and divisible by 3, so this file was first copied as "s" and then replaced.
    EXPECT_EQ(fs_.ReadFile("c:\\textures\\tex297.bmp"), "restored");
    batch.End();
}

TEST_F(HostOwnChanges, CreatesRenamesAndDeletesKeepTheListingTrue) {
    drive_.WriteFile("c:\\Pkg\\Panel.cfg", "p");
    drive_.WriteFile("c:\\Pkg\\Readme.txt", "r");
    drive_.MakeDir("c:\\Pkg\\Old");
    drive_.MakeDir("c:\\Other");
    // This lookup gets the listing of Pkg read before the changes, so the steps below test how it
    // is kept up to date.
    ASSERT_TRUE(fs_.IsFile("c:\\pkg\\panel.cfg"));

    // Both names fold to the same key, so the rename must change the remembered spelling without
    // losing the entry.
    fs_.Rename("c:\\pkg\\panel.cfg", "c:\\pkg\\PANEL.CFG");
    // A move between directories has to leave one listing and enter the other; both are checked
    // below.
    fs_.Rename("c:\\pkg\\readme.txt", "c:\\other\\ReadMe.txt");
    fs_.ReplaceFile("c:\\pkg\\New.txt", "n");
    fs_.DeleteFile("c:\\pkg\\new.txt");
    fs_.RemoveDirectory("c:\\pkg\\old");
    fs_.CreateDirectory("c:\\pkg\\Fresh");
    fs_.ReplaceFile("c:\\pkg\\fresh\\a.txt", "a");

    EXPECT_EQ(Listed(fs_, "c:\\pkg"), OnTheHost(drive_.HostPath("c:\\Pkg")));
    EXPECT_EQ(Listed(fs_, "c:\\pkg"), (std::set<std::string>{"Fresh", "PANEL.CFG"}));
    EXPECT_EQ(Listed(fs_, "c:\\other"), (std::set<std::string>{"ReadMe.txt"}));
    EXPECT_EQ(fs_.ReadFile("c:\\OTHER\\readme.TXT"), "r");
    EXPECT_FALSE(fs_.Exists("c:\\pkg\\readme.txt"));
    EXPECT_EQ(fs_.ReadFile("c:\\PKG\\FRESH\\A.TXT"), "a");
}

TEST_F(HostOwnChanges, AnOutsideChangeAfterOneOfOursIsStillSeen) {
    fs_.CreateDirectory("c:\\Stage");
    fs_.ReplaceFile("c:\\stage\\Ours.txt", "o");
    // The miss is asked for first, so an outdated "not there" answer would show up after the
    // outside write.
    ASSERT_FALSE(fs_.Exists("c:\\stage\\theirs.txt"));
    // Puts the outside write on a later stamp than our own last change to the directory; with
    // equal stamps it could go unnoticed.
    WaitForTheNextStamp();
    drive_.WriteFile("c:\\Stage\\THEIRS.TXT", "t");
    EXPECT_EQ(fs_.ReadFile("c:\\stage\\theirs.txt"), "t");
    std::filesystem::remove(drive_.HostPath("c:\\Stage\\Ours.txt"));
    WaitForTheNextStamp();
    EXPECT_FALSE(fs_.Exists("c:\\stage\\OURS.txt"));
}

TEST_F(HostOwnChanges, FilesWrittenInABatchAreThereBeforeAndAfterItsEnd) {
    drive_.WriteFile("c:\\Sim\\Gauges\\Old.gau", "old");
    {
        platform::WriteBatch batch(fs_);
        {
            platform::WriteBatch inner(fs_);
            fs_.CreateDirectory("c:\\sim\\aircraft");
            fs_.ReplaceFile("c:\\sim\\aircraft\\aircraft.cfg", "cfg");
            // The inner batch ends while the outer one is still open, and work goes on in the
            // outer one.
            inner.End();
        }
        fs_.CopyFile("c:\\sim\\gauges\\old.gau", "c:\\sim\\gauges\\new.gau", false);
        // Comes after the copy, so new.gau must keep "old" while Old.gau gets the new contents.
        fs_.ReplaceFile("c:\\sim\\gauges\\old.gau", "replaced");
        EXPECT_EQ(fs_.ReadFile("c:\\sim\\aircraft\\aircraft.cfg"), "cfg");
        batch.End();
    }
    EXPECT_EQ(drive_.ReadFile("c:\\Sim\\aircraft\\aircraft.cfg"), "cfg");
    EXPECT_EQ(drive_.ReadFile("c:\\Sim\\Gauges\\new.gau"), "old");
    EXPECT_EQ(drive_.ReadFile("c:\\Sim\\Gauges\\Old.gau"), "replaced");
    EXPECT_NO_THROW(fs_.EndWriteBatch()); // an end without a batch does nothing
}

TEST_F(HostOwnChanges, AFileTheBatchCreatedIsReplacedWithoutAFlushOfItsOwn) {
    drive_.WriteFile("c:\\Stored\\Tex.bmp", "compressed");
    drive_.WriteFile("c:\\Sim\\Texture\\Old.bmp", "old");
    {
        platform::WriteBatch batch(fs_);
        fs_.CopyFile("c:\\stored\\tex.bmp", "c:\\sim\\texture\\Tex.bmp", false);
        // Tex.bmp was created by this batch, so replacing it, even under another spelling, must
        // not cost a flush of its own.
        fs_.ReplaceFile("c:\\SIM\\TEXTURE\\TEX.BMP", "restored");
        fs_.CopyFile("c:\\stored\\tex.bmp", "c:\\sim\\texture\\new.bmp", false);
        // An overwriting copy onto a file that the batch created is treated the same way, so the
        // count is still 0 below.
        fs_.CopyFile("c:\\sim\\texture\\tex.bmp", "c:\\sim\\texture\\new.bmp", true);
        EXPECT_EQ(fs_.FilesFlushedAlone(), 0u);
        // Old.bmp existed before the batch, so its replacement is flushed alone and the count goes
        // from 0 to 1.
        fs_.ReplaceFile("c:\\sim\\texture\\old.bmp", "replaced");
        EXPECT_EQ(fs_.FilesFlushedAlone(), 1u) << "a file from before the batch";
        batch.End();
    }
    // The batch created new.bmp, but that exemption ends with the batch, so this replacement
    // raises the count to 2.
    fs_.ReplaceFile("c:\\sim\\texture\\new.bmp", "again");
    EXPECT_EQ(fs_.FilesFlushedAlone(), 2u) << "a file written after the batch";
    EXPECT_EQ(drive_.ReadFile("c:\\Sim\\Texture\\Tex.bmp"), "restored");
    EXPECT_EQ(drive_.ReadFile("c:\\Sim\\Texture\\new.bmp"), "again");
    EXPECT_EQ(drive_.ReadFile("c:\\Sim\\Texture\\Old.bmp"), "replaced");
}

} // namespace
