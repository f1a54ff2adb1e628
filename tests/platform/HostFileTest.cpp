/*
 * Runs the host file system against real files on a temporary drive and checks both the error
 * numbers and what is on disk afterwards. The fixture gives each test a new drive, its file system
 * and a fixed time in the past. Calls often spell a path in another case than the file has, while
 * HostNames lists what the host really holds, so a second spelling or a leftover temporary file
 * would show. Expected failures go through FileErrorNumber, where 0 means that nothing was thrown.
 */
#include "platform/FileError.h"
#include "tests/platform/FileErrorNumber.h"
#include "tests/support/TempDrive.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

using namespace std::chrono_literals;
using platformtest::FileErrorNumber;
namespace stdfs = std::filesystem;

class HostFiles : public ::testing::Test {
protected:
    // Takes write permission from owner, group and others, which the file system reports as the
    // read-only attribute.
    void MakeReadOnly(const char* path) {
        stdfs::permissions(drive.HostPath(path),
                           stdfs::perms::owner_write | stdfs::perms::group_write |
                               stdfs::perms::others_write,
                           stdfs::perm_options::remove);
    }
    // Host names in one directory, hidden temporary files included.
    std::vector<std::string> HostNames(const char* dir) {
        std::vector<std::string> names;
        for (const auto& entry : stdfs::directory_iterator(drive.HostPath(dir))) {
            names.push_back(entry.path().filename().string());
        }
        // The iterator has no set order, so the names are sorted to make them comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempDrive drive;
    // Has to stay below drive: members are initialised in the order of their declaration, and this
    // one is taken from it.
    platform::HostFileSystem& fs = drive.Fs();
    // Lies far enough back that a file stamped at the moment of copying cannot pass for it.
    const platform::FileTime past =
        platform::FileTime(std::chrono::sys_days{std::chrono::year{2002} / 4 / 1} + 13h + 5min);
};

TEST_F(HostFiles, CopyKeepsTheModificationTimeAndOverwritesOnlyWhenAsked) {
    drive.WriteFile("c:\\a\\gauge.gau", "gauge bytes");
    drive.WriteFile("c:\\b\\Gauge.GAU", "older");
    fs.SetModifiedTime("c:\\a\\gauge.gau", past);

    EXPECT_EQ(FileErrorNumber([&] { fs.CopyFile("c:\\a\\gauge.gau", "c:\\b\\gauge.gau", false); }),
              platform::kFileExists);
    EXPECT_EQ(drive.ReadFile("c:\\b\\Gauge.GAU"), "older");

    // The existing entry keeps its spelling: the bytes go into Gauge.GAU and no gauge.gau appears
    // beside it, as the listing further down shows.
    fs.CopyFile("c:\\a\\gauge.gau", "c:\\b\\gauge.gau", true);
    EXPECT_EQ(drive.ReadFile("c:\\b\\Gauge.GAU"), "gauge bytes");
    EXPECT_EQ(fs.GetModifiedTime("c:\\b\\gauge.gau"), past);

    fs.CopyFile("c:\\a\\gauge.gau", "c:\\b\\new.gau", false);
    EXPECT_EQ(fs.GetModifiedTime("c:\\b\\new.gau"), past);
    EXPECT_EQ(fs.FileLength("c:\\b\\new.gau"), 11u);
    EXPECT_EQ(HostNames("c:\\b"), (std::vector<std::string>{"Gauge.GAU", "new.gau"}));

    // Attributes travel with the copy, as Windows copies them.
    drive.WriteFile("c:\\cd\\locked.gau", "cd");
    MakeReadOnly("c:\\cd\\locked.gau");
    fs.CopyFile("c:\\cd\\locked.gau", "c:\\b\\locked.gau", false);
    EXPECT_EQ(fs.GetAttributes("c:\\b\\locked.gau"),
              platform::kAttrArchive | platform::kAttrReadOnly);

    // A missing source is "file not found", a missing target directory "path not found", so
    // callers can tell the two apart.
    EXPECT_EQ(FileErrorNumber([&] { fs.CopyFile("c:\\a\\none.gau", "c:\\b\\x.gau", false); }),
              platform::kFileNotFound);
    EXPECT_EQ(FileErrorNumber([&] { fs.CopyFile("c:\\a\\gauge.gau", "c:\\none\\x.gau", false); }),
              platform::kPathNotFound);
}

TEST_F(HostFiles, RenameFailsWhenTheTargetExists) {
    drive.WriteFile("c:\\d\\one.txt", "1");
    drive.WriteFile("c:\\d\\Two.txt", "2");
    // TWO.TXT meets Two.txt, since names that differ only in case are the same name. Both files
    // must come out unchanged.
    EXPECT_EQ(FileErrorNumber([&] { fs.Rename("c:\\d\\one.txt", "c:\\d\\TWO.TXT"); }),
              platform::kFileExists);
    EXPECT_EQ(drive.ReadFile("c:\\d\\Two.txt"), "2");
    EXPECT_EQ(drive.ReadFile("c:\\d\\one.txt"), "1");

    // The same entry in another case is a change of case.
    fs.Rename("c:\\d\\one.txt", "c:\\d\\ONE.txt");
    EXPECT_EQ(HostNames("c:\\d"), (std::vector<std::string>{"ONE.txt", "Two.txt"}));

    drive.MakeDir("c:\\pkg\\Panel");
    // A directory moves to another parent together with what it holds.
    fs.Rename("c:\\pkg", "c:\\d\\Package");
    EXPECT_TRUE(drive.HostExists("c:\\d\\Package\\Panel"));
    EXPECT_EQ(FileErrorNumber([&] { fs.Rename("c:\\d\\none", "c:\\d\\x"); }),
              platform::kFileNotFound);
}

TEST_F(HostFiles, CreateAndRemoveDirectory) {
    fs.CreateDirectory("c:\\stage");
    // The number is "file exists" even though the existing entry is a directory.
    EXPECT_EQ(FileErrorNumber([&] { fs.CreateDirectory("c:\\STAGE"); }), platform::kFileExists);
    // A hidden host file still makes the directory non-empty. The test asks for some error here,
    // not for a certain number.
    drive.WriteFile("c:\\stage\\.hidden", "");
    EXPECT_NE(FileErrorNumber([&] { fs.RemoveDirectory("c:\\stage"); }), 0);
    fs.DeleteFile("c:\\stage\\.hidden");
    // Another case and a closing backslash both still name the directory.
    fs.RemoveDirectory("c:\\Stage\\");
    EXPECT_FALSE(drive.HostExists("c:\\stage"));
    EXPECT_EQ(FileErrorNumber([&] { fs.RemoveDirectory("c:\\stage"); }), platform::kPathNotFound);
    // The root of a drive cannot be removed.
    EXPECT_NE(FileErrorNumber([&] { fs.RemoveDirectory("c:\\"); }), 0);
}

TEST_F(HostFiles, AReadOnlyFileIsNeitherWrittenNorOverwrittenNorDeleted) {
    drive.WriteFile("c:\\cd\\aircraft.cfg", "original");
    drive.WriteFile("c:\\other.cfg", "other");
    MakeReadOnly("c:\\cd\\aircraft.cfg");
    // On the host, deleting a file or renaming over it needs write permission for the directory
    // and not for the file. The refusal therefore has to come from looking at the read-only
    // attribute first.
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"replace", [&] { fs.ReplaceFile("c:\\cd\\aircraft.cfg", "changed"); }},
        {"copy over", [&] { fs.CopyFile("c:\\other.cfg", "c:\\cd\\aircraft.cfg", true); }},
        {"delete", [&] { fs.DeleteFile("c:\\cd\\aircraft.cfg"); }},
    };
    for (const auto& [what, write] : writes) {
        EXPECT_EQ(FileErrorNumber(write), platform::kPathFileAccessError) << what;
    }
    EXPECT_EQ(drive.ReadFile("c:\\cd\\aircraft.cfg"), "original");
    EXPECT_EQ(HostNames("c:\\cd"), (std::vector<std::string>{"aircraft.cfg"}));

    // Renaming is allowed and the attribute goes along. Only after it is cleared can the file be
    // deleted.
    fs.Rename("c:\\cd\\aircraft.cfg", "c:\\cd\\renamed.cfg");
    EXPECT_EQ(fs.GetAttributes("c:\\cd\\renamed.cfg") & platform::kAttrReadOnly,
              platform::kAttrReadOnly);
    fs.SetAttributes("c:\\cd\\renamed.cfg", platform::kAttrNormal);
    fs.DeleteFile("c:\\cd\\renamed.cfg");
    EXPECT_FALSE(drive.HostExists("c:\\cd\\renamed.cfg"));
}

TEST_F(HostFiles, ReplaceKeepsModeAndDosAttributeOfTheTarget) {
    drive.WriteFile("c:\\p\\Panel.cfg", "old");
    stdfs::permissions(drive.HostPath("c:\\p\\Panel.cfg"), stdfs::perms(0640));
    // Not every host file system stores user attributes, so the result decides whether the
    // attribute is checked below. The length 4 covers the text 0x22 without its terminator, and
    // that value is read back as hidden plus archive.
    const bool hasXattr =
        setxattr(drive.HostPath("c:\\p\\Panel.cfg").c_str(), "user.DOSATTRIB", "0x22", 4, 0) == 0;
    fs.ReplaceFile("c:\\p\\panel.cfg", "new\r\n");
    EXPECT_EQ(drive.ReadFile("c:\\p\\Panel.cfg"), "new\r\n");
    EXPECT_EQ(stdfs::status(drive.HostPath("c:\\p\\Panel.cfg")).permissions(), stdfs::perms(0640));
    if (hasXattr) {
        EXPECT_EQ(fs.GetAttributes("c:\\p\\panel.cfg"),
                  platform::kAttrHidden | platform::kAttrArchive);
    }
    EXPECT_EQ(HostNames("c:\\p"), (std::vector<std::string>{"Panel.cfg"}));

    fs.ReplaceFile("c:\\p\\fresh.txt", "");
    EXPECT_EQ(fs.FileLength("c:\\p\\fresh.txt"), 0u);
    // The mask can only be read by setting it, so the second call puts it back. A new file gets
    // 0666 less the mask, for example 0644 with a mask of 022.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(stdfs::status(drive.HostPath("c:\\p\\fresh.txt")).permissions(),
              stdfs::perms(0666 & ~mask));
}

TEST_F(HostFiles, AFailedReplaceLeavesTheOldFileWhole) {
    const std::string original(4096, 'o');
    drive.WriteFile("c:\\p\\aircraft.cfg", original);
    // The write fails half-way once the file would grow past the limit.
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that must come out as a full disk.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = saved;
    // Lowers only the soft limit, which can be raised again without privileges. The new content of
    // 5000 bytes passes it; the original of 4096 bytes was written before it applied.
    limit.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &limit);
    const int number =
        FileErrorNumber([&] { fs.ReplaceFile("c:\\p\\aircraft.cfg", std::string(5000, 'n')); });
    // The limit and the handler hold for the whole process, so both are restored before any
    // expectation can print or return.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(number, platform::kDiskFull);
    EXPECT_EQ(drive.ReadFile("c:\\p\\aircraft.cfg"), original);
    EXPECT_EQ(HostNames("c:\\p"), (std::vector<std::string>{"aircraft.cfg"}));
}

TEST_F(HostFiles, ADirectoryIsNotReplacedByAFile) {
    drive.MakeDir("c:\\p\\panel.cfg");
    // Spelled in another case, the directory must still be found and refused, instead of a file
    // being made beside it.
    EXPECT_EQ(FileErrorNumber([&] { fs.ReplaceFile("c:\\p\\Panel.cfg", "x"); }),
              platform::kPathFileAccessError);
    EXPECT_TRUE(stdfs::is_directory(drive.HostPath("c:\\p\\panel.cfg")));
    EXPECT_EQ(HostNames("c:\\p"), (std::vector<std::string>{"panel.cfg"}));
}

TEST_F(HostFiles, LinesKeepTheirBytesAndEndings) {
    // The 33 bytes are 12 for the first line with CR LF, 8 for title=A with LF, 7 for model= with
    // CR, 1 for the lone CR and 5 for the last word.
    drive.WriteFile("c:\\mixed.cfg", std::string("[fltsim.0]\r\ntitle=A\nmodel=\r\rlast\xE9", 33));
    const auto lines = fs.ReadLines("c:\\MIXED.CFG");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].bytes, "[fltsim.0]");
    EXPECT_EQ(lines[0].ending, "\r\n");
    EXPECT_EQ(lines[1].bytes, "title=A");
    EXPECT_EQ(lines[1].ending, "\n");
    EXPECT_EQ(lines[2].bytes, "model=");
    EXPECT_EQ(lines[2].ending, "\r");
    // The second CR in a row ends an empty line of its own.
    EXPECT_EQ(lines[3].bytes, "");
    EXPECT_EQ(lines[3].ending, "\r");
    // The byte E9 alone is not valid UTF-8 and has to pass through unchanged.
    EXPECT_EQ(lines[4].bytes, "last\xE9");
    EXPECT_EQ(lines[4].ending, "");

    // An empty file has no lines, and an ending at the end of a file does not open another one.
    drive.WriteFile("c:\\empty.cfg", "");
    EXPECT_TRUE(fs.ReadLines("c:\\empty.cfg").empty());
    drive.WriteFile("c:\\one.cfg", "a\r\n");
    EXPECT_EQ(fs.ReadLines("c:\\one.cfg").size(), 1u);
}

TEST_F(HostFiles, TimesAreReadAndSet) {
    drive.WriteFile("c:\\t.txt", "x");
    // The fraction has to survive the round trip, so no step may cut the time to seconds or
    // microseconds.
    fs.SetModifiedTime("c:\\T.TXT", past + 123456789ns);
    EXPECT_EQ(fs.GetModifiedTime("c:\\t.txt"), past + 123456789ns);
    EXPECT_GT(fs.GetAccessTime("c:\\t.txt"), past);
}

} // namespace

namespace {

TEST_F(HostFiles, AListingCarriesTheLengthOfEachFile) {
    drive.WriteFile("c:\\pkg\\Panel.cfg", "12345");
    drive.WriteFile("c:\\pkg\\Texture\\a.bmp", std::string(70000, 'x'));
    drive.MakeLink("c:\\pkg\\Linked.cfg", "c:\\pkg\\Panel.cfg");
    std::vector<std::pair<std::string, std::uint64_t>> listed;
    for (const platform::DirEntry& entry : drive.Fs().ListDirectory("c:\\PKG")) {
        listed.emplace_back(entry.name, entry.size);
    }
    // The link shows the 5 bytes of its target, not its own length, and a directory shows 0. The
    // names arrive in order, without sorting here.
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, std::uint64_t>>{
                          {"Linked.cfg", 5}, {"Panel.cfg", 5}, {"Texture", 0}}));
    EXPECT_EQ(drive.Fs().ListDirectory("c:\\pkg\\texture").at(0).size, 70000u);
}

} // namespace
