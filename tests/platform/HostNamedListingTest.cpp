/*
 * Checks ListDirectoriesAndNamedFiles, which returns the subdirectories of a directory plus only
 * those files whose names were asked for. The tests build real host entries through drive and
 * request them in various spellings. Listed turns each result into one string that carries the
 * name, a backslash for a directory and a mark for a link, so a single comparison covers order,
 * spelling and kind.
 */
#include "platform/FileError.h"
#include "tests/platform/FileErrorNumber.h"
#include "tests/support/TempDrive.h"

#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

using platformtest::FileErrorNumber;

class HostNamedListing : public ::testing::Test {
protected:
    std::vector<std::string> Listed(const std::string& dir,
                                    const std::vector<std::string>& fileNames) {
        std::vector<std::string> names;
        for (const platform::DirEntry& entry : fs.ListDirectoriesAndNamedFiles(dir, fileNames)) {
            names.push_back(entry.name + (entry.isDirectory ? "\\" : "") +
                            (entry.isLink ? " (link)" : ""));
        }
        return names;
    }

    testsupport::TempDrive drive;
    platform::HostFileSystem& fs = drive.Fs();
};

TEST_F(HostNamedListing, DirectoriesAndTheNamedFilesOnlyInFoldedOrder) {
    drive.WriteFile("c:\\a\\Panel.CFG", "12345");
    drive.WriteFile("c:\\a\\sound.cfg", "");
    drive.WriteFile("c:\\a\\aircraft.cfg", "");
    drive.WriteFile("c:\\a\\texture\\t.bmp", "");
    drive.MakeDir("c:\\a\\Model");
    drive.WriteFile("c:\\elsewhere\\panel.cfg", "");
    drive.MakeLink("c:\\a\\linked", "c:\\elsewhere");
    drive.MakeLink("c:\\a\\panel.alt", "c:\\elsewhere\\panel.cfg");
    // With no target this is not a directory, and no request below names it, so it never shows up.
    drive.MakeLink("c:\\a\\broken", "c:\\gone");
    drive.MakeDir("c:\\p");
    // This has the requested name but is not a regular file, so the listing of c:\p is expected to
    // be empty.
    ASSERT_EQ(mkfifo(drive.HostPath("c:\\p\\panel.cfg").c_str(), 0600), 0);

    EXPECT_EQ(Listed("c:\\a\\", {"panel.cfg"}),
              (std::vector<std::string>{"linked\\ (link)", "Model\\", "Panel.CFG", "texture\\"}));
    // Files and directories are sorted together, not in groups: sound.cfg falls between Panel.CFG
    // and texture.
    EXPECT_EQ(Listed("c:\\A", {"panel.cfg", "sound.cfg", "panel.alt"}),
              (std::vector<std::string>{"linked\\ (link)", "Model\\", "panel.alt (link)",
                                        "Panel.CFG", "sound.cfg", "texture\\"}));
    // A linked directory can be listed itself, and the files inside it are not marked as links.
    EXPECT_EQ(Listed("c:\\a\\linked", {"PANEL.cfg"}), (std::vector<std::string>{"panel.cfg"}));
    EXPECT_EQ(Listed("c:\\p", {"panel.cfg"}), std::vector<std::string>{});
    // Index 2 follows linked and Model, so this is Panel.CFG with its five bytes.
    EXPECT_EQ(fs.ListDirectoriesAndNamedFiles("c:\\a", {"panel.cfg"})[2].size, 5u);
}

TEST_F(HostNamedListing, NamesThatDifferOnlyInCaseAreListedOnceAsTheLowestSpelling) {
    drive.WriteFile("c:\\d\\panel.cfg", "lower");
    drive.WriteFile("c:\\d\\PANEL.cfg", "upper");
    drive.MakeDir("c:\\d\\sub");
    drive.MakeDir("c:\\d\\SUB");
    // The request matches panel.cfg exactly, yet PANEL.cfg is returned: 'P' (0x50) sorts below 'p'
    // (0x70). The same choice is made between the two directories.
    EXPECT_EQ(Listed("c:\\d", {"panel.cfg"}), (std::vector<std::string>{"PANEL.cfg", "SUB\\"}));
}

bool SetDosAttribute(const std::filesystem::path& path, const char* value) {
    return setxattr(path.c_str(), "user.DOSATTRIB", value, std::strlen(value), 0) == 0;
}

TEST_F(HostNamedListing, HiddenAndSystemEntriesAreLeftOut) {
    drive.MakeDir("c:\\d\\.dotdir");
    drive.MakeDir("c:\\d\\hiddendir");
    drive.MakeDir("c:\\d\\shown");
    drive.WriteFile("c:\\d\\panel.cfg", "");
    drive.WriteFile("c:\\d\\s\\panel.cfg", "");
    drive.WriteFile("c:\\d\\.panel.cfg", "");
    // A false result means the attributes could not be stored, and without them the expectations
    // below would not hold.
    if (!SetDosAttribute(drive.HostPath("c:\\d\\hiddendir"), "0x12") ||
        !SetDosAttribute(drive.HostPath("c:\\d\\s\\panel.cfg"), "0x4")) {
        GTEST_SKIP() << "no extended attributes on this file system";
    }
    // Asking for .panel.cfg by name does not bring it back, because hidden entries are dropped
    // even when requested.
    EXPECT_EQ(Listed("c:\\d", {"panel.cfg", ".panel.cfg"}),
              (std::vector<std::string>{"panel.cfg", "s\\", "shown\\"}));
    EXPECT_EQ(Listed("c:\\d\\s", {"panel.cfg"}), std::vector<std::string>{});
    EXPECT_EQ(fs.ListDirectoriesAndNamedFiles("c:\\d", {"panel.cfg"})[0].attributes,
              platform::kAttrArchive);
}

TEST_F(HostNamedListing, AMissingDirectoryOrAFileIsNotListed) {
    drive.WriteFile("c:\\d\\panel.cfg", "");
    EXPECT_EQ(FileErrorNumber([&] { fs.ListDirectoriesAndNamedFiles("c:\\none", {"panel.cfg"}); }),
              platform::kPathNotFound);
    // A file given in place of the directory fails with the same number as a directory that is
    // missing.
    EXPECT_EQ(FileErrorNumber(
                  [&] { fs.ListDirectoriesAndNamedFiles("c:\\d\\panel.cfg", {"panel.cfg"}); }),
              platform::kPathNotFound);
}

} // namespace
