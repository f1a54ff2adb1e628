/*
 * Checks what a file replacement does to the target's inode, mode, attributes and bytes while a
 * write batch is open. The tests copy a stored file of 3000 bytes into an otherwise empty
 * directory inside a batch, replace the copy, and compare its host status before and after. They
 * also look at the directory listing, where a leftover temporary file or a second spelling of the
 * name would appear. Two helpers provoke failures: a source that breaks off and a limit on file
 * size.
 */
#include "platform/FileError.h"
#include "platform/WriteBatch.h"
#include "tests/support/TempDrive.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

// A replacement of a file the current write batch created writes over that file in place.
namespace {

constexpr const char* kStored = "c:\\Stored\\Tex.bmp";
constexpr const char* kCopy = "c:\\Sim\\Texture\\Tex.bmp";

// A source that hands over its bytes in pieces and then fails, by an answer or by throwing.
class FailingSource : public platform::ByteSource {
public:
    FailingSource(std::string bytes, bool throws) : bytes_(std::move(bytes)), throws_(throws) {}
    std::int64_t Read(char* data, std::size_t size) override {
        // The end is tested before copying, so every byte is handed over first. With 100 bytes
        // there are 14 reads of 7 and one of 2, and the 16th read fails.
        if (offset_ == bytes_.size()) {
            if (throws_) {
                throw std::runtime_error("broken archive");
            }
            return -1;
        }
        const std::size_t count = std::min({size, bytes_.size() - offset_, std::size_t{7}});
        bytes_.copy(data, count, offset_);
        offset_ += count;
        return static_cast<std::int64_t>(count);
    }

private:
    std::string bytes_;
    bool throws_;
    std::size_t offset_ = 0;
};

// Writes past limit bytes fail with EFBIG while it lives.
class FileSizeLimit {
public:
    // The limit covers the whole process, so the object should live only around the call under
    // test. Only the soft limit is lowered; with the hard limit kept, the destructor can raise it
    // again without privileges.
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // The default action of SIGXFSZ ends the process, so without this the write would never
        // get to return its error.
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limited = {limit, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    struct rlimit before_ {};
    void (*signal_)(int) = nullptr;
};

class HostRewrite : public ::testing::Test {
protected:
    void SetUp() override {
        drive_.WriteFile(kStored, std::string(3000, 'z'));
        drive_.MakeDir("c:\\Sim\\Texture");
    }

    // Uses lstat, so a symbolic link would be reported as itself and not as the file it points to.
    struct stat HostStatus(const char* path) const {
        struct stat status {};
        EXPECT_EQ(lstat(drive_.HostPath(path).c_str(), &status), 0) << path;
        return status;
    }
    std::vector<std::string> NamesOnTheHost(const char* dir) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(drive_.HostPath(dir))) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempDrive drive_;
    platform::HostFileSystem& fs_ = drive_.Fs();
};

TEST_F(HostRewrite, ACopyTheBatchMadeKeepsItsInodeModeAndAttributeAndTakesTheNewBytes) {
    chmod(drive_.HostPath(kStored).c_str(), 0640);
    fs_.SetAttributes(kStored, platform::kAttrHidden | platform::kAttrArchive);
    // One text is longer than the 3000 bytes it replaces, one is shorter and one is empty. After
    // the shorter ones no tail of the old bytes may remain: "short" must leave a file of exactly 5
    // bytes.
    for (const std::string& bytes :
         {std::string(70000, 'r'), std::string("short"), std::string()}) {
        SCOPED_TRACE(bytes.size());
        platform::WriteBatch batch(fs_);
        fs_.CopyFile(kStored, kCopy, false);
        const struct stat copied = HostStatus(kCopy);

        // Spelled in another case on purpose: the host must still hold one file, under the name
        // the copy gave it.
        fs_.ReplaceFile("c:\\sim\\texture\\TEX.BMP", bytes);

        const struct stat rewritten = HostStatus(kCopy);
        EXPECT_EQ(rewritten.st_ino, copied.st_ino);
        // The mask drops the file type bits from the mode and leaves the permissions.
        EXPECT_EQ(rewritten.st_mode & 07777, 0640u);
        EXPECT_EQ(fs_.GetAttributes(kCopy), platform::kAttrHidden | platform::kAttrArchive);
        EXPECT_EQ(fs_.ReadFile(kCopy), bytes);
        EXPECT_EQ(NamesOnTheHost("c:\\Sim\\Texture"), std::vector<std::string>{"Tex.bmp"});
        EXPECT_EQ(fs_.ListDirectory("c:\\sim\\texture", true).size(), 1u);
        EXPECT_EQ(fs_.FilesFlushedAlone(), 0u);
        batch.End();
        EXPECT_EQ(drive_.ReadFile(kCopy), bytes);
        // Removed so that the next round replaces a file its own batch created.
        fs_.DeleteFile(kCopy);
    }
}

TEST_F(HostRewrite, OtherFilesAreStillWrittenBesideAndRenamedOverTheTarget) {
    drive_.WriteFile("c:\\Sim\\Texture\\Old.bmp", "old");
    // One byte more than 16 MiB, 16777217 in all.
    const std::string large((std::size_t{16} << 20) + 1, 'L');
    platform::WriteBatch batch(fs_);
    fs_.CopyFile(kStored, "c:\\sim\\texture\\linked.bmp", false);
    fs_.CopyFile(kStored, "c:\\sim\\texture\\large.bmp", false);
    // Gives the copy's inode a second name in another directory. Writing in place would change
    // other.bmp as well.
    std::filesystem::create_hard_link(drive_.HostPath("c:\\Sim\\Texture\\linked.bmp"),
                                      drive_.HostPath("c:\\Sim\\other.bmp"));
    struct Case {
        const char* path;
        std::string bytes;
        const char* why;
    };
    for (const Case& row :
         {Case{"c:\\Sim\\Texture\\Old.bmp", "replaced", "from before the batch"},
          Case{"c:\\Sim\\Texture\\linked.bmp", "replaced", "linked elsewhere"},
          Case{"c:\\Sim\\Texture\\large.bmp", large, "longer than is read ahead"}}) {
        SCOPED_TRACE(row.why);
        const struct stat before = HostStatus(row.path);
        fs_.ReplaceFile(row.path, row.bytes);
        // A new inode shows that another file took the name. Its number cannot equal the old one,
        // because both files exist until the rename.
        EXPECT_NE(HostStatus(row.path).st_ino, before.st_ino);
        EXPECT_EQ(drive_.ReadFile(row.path), row.bytes);
    }
    EXPECT_EQ(drive_.ReadFile("c:\\Sim\\other.bmp"), std::string(3000, 'z'))
        << "the other link keeps what it had";
    EXPECT_EQ(fs_.FilesFlushedAlone(), 1u) << "only the file from before the batch";
    batch.End();
}

TEST_F(HostRewrite, AFailingSourceLeavesTheCopyWhole) {
    platform::WriteBatch batch(fs_);
    fs_.CopyFile(kStored, kCopy, false);
    const struct stat copied = HostStatus(kCopy);
    // Both sources deliver 100 bytes before failing. Had these gone straight into the copy, it
    // would now begin with 'p'.
    FailingSource answersFailure(std::string(100, 'p'), false);
    EXPECT_FALSE(fs_.ReplaceFileFrom(kCopy, answersFailure));
    FailingSource throws(std::string(100, 'p'), true);
    EXPECT_THROW(fs_.ReplaceFileFrom(kCopy, throws), std::runtime_error);

    EXPECT_EQ(HostStatus(kCopy).st_ino, copied.st_ino);
    EXPECT_EQ(drive_.ReadFile(kCopy), std::string(3000, 'z'));
    EXPECT_EQ(NamesOnTheHost("c:\\Sim\\Texture"), std::vector<std::string>{"Tex.bmp"});
    batch.End();
}

TEST_F(HostRewrite, AWriteThatFailsOverTheCopyRemovesIt) {
    platform::WriteBatch batch(fs_);
    fs_.CopyFile(kStored, kCopy, false);
    // Makes the absence checked below meaningful, since the copy was certainly there.
    ASSERT_TRUE(fs_.IsFile(kCopy));
    {
        // The limit lies between the copy's 3000 bytes and the new 5000, so the write fails part
        // way, after old bytes are already lost. The copy is then removed instead of being left as
        // a mixture.
        const FileSizeLimit limit(4000);
        EXPECT_THROW(fs_.ReplaceFile(kCopy, std::string(5000, 'r')), platform::FileError);
    }
    EXPECT_FALSE(fs_.Exists(kCopy));
    EXPECT_TRUE(fs_.ListDirectory("c:\\sim\\texture", true).empty());
    EXPECT_TRUE(NamesOnTheHost("c:\\Sim\\Texture").empty());
    batch.End();
}

} // namespace
