/*
 * Runs HostFileSystem against a temporary host tree to check how Windows-style paths, matched
 * without regard to case, reach host files whose names are case-sensitive. The drive member works
 * on the host side with the exact spelling it is given, while fs reaches the same tree through
 * Windows paths, usually spelled differently. Most tests lay down files through drive, act or read
 * through fs, and then compare names, contents, attributes or error numbers. Each test has its own
 * fixture, so none relies on what another left behind.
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

// Keeps the order of the listing, so comparing the result checks the sort order as well as the
// names.
std::vector<std::string> Names(const std::vector<platform::DirEntry>& entries) {
    std::vector<std::string> names;
    for (const platform::DirEntry& entry : entries) {
        names.push_back(entry.name);
    }
    return names;
}

class HostLookup : public ::testing::Test {
protected:
    testsupport::TempDrive drive;
    // Initialized from drive, so it has to stay declared after it.
    platform::HostFileSystem& fs = drive.Fs();
};

TEST_F(HostLookup, EveryComponentIsFoundIgnoringCase) {
    drive.WriteFile("c:\\Stowhold\\Aircraft - Jets\\Lear\\Panel\\Panel.CFG", "[Window00]");
    EXPECT_TRUE(fs.IsFile("c:\\stowhold\\AIRCRAFT - JETS\\lear\\panel\\panel.cfg"));
    EXPECT_TRUE(fs.IsDirectory("C:\\STOWHOLD\\aircraft - jets\\LEAR\\"));
    EXPECT_EQ(fs.ReadFile("c:\\stowhold\\aircraft - jets\\lear\\panel\\panel.cfg"), "[Window00]");
    // The host path comes back in the stored spelling, not in the spelling of the request.
    EXPECT_EQ(fs.HostPath("c:\\stowhold\\aircraft - jets\\lear\\panel\\panel.cfg"),
              drive.HostPath("c:\\Stowhold\\Aircraft - Jets\\Lear\\Panel\\Panel.CFG").string());
    EXPECT_FALSE(fs.Exists("c:\\stowhold\\aircraft - jets\\lear\\panel\\model.cfg"));
    // A forward slash does not separate components here: the same directory spelled with
    // backslashes exists.
    EXPECT_FALSE(fs.Exists("c:\\stowhold/aircraft - jets"));
    // Asking whether something exists on an absent drive answers false, whereas reading from one
    // throws kDeviceUnavailable.
    EXPECT_FALSE(fs.Exists("q:\\stowhold"));
}

TEST_F(HostLookup, CreatingUsesTheEntryThatDiffersOnlyInCase) {
    drive.MakeDir("c:\\pkg\\Panel");
    drive.WriteFile("c:\\pkg\\Panel\\Panel.cfg", "old");
    drive.WriteFile("c:\\src\\x.gau", "gauge");

    // A directory that differs only in case counts as already there, so no second one is made
    // beside it.
    EXPECT_EQ(FileErrorNumber([&] { fs.CreateDirectory("c:\\pkg\\panel"); }),
              platform::kFileExists);
    fs.ReplaceFile("c:\\PKG\\PANEL\\PANEL.CFG", "new");
    fs.CopyFile("c:\\src\\x.gau", "c:\\pkg\\panel\\X.GAU", false);
    fs.CreateDirectory("c:\\pkg\\PANEL\\Sub");
    // Had any call above created its own spelling, PANEL or panel would be listed here too.
    EXPECT_EQ(Names(fs.ListDirectory("c:\\pkg\\", true)), (std::vector<std::string>{"Panel"}));
    // Panel.cfg keeps its old spelling because it was replaced, while X.GAU and Sub had no
    // counterpart and take the spelling of the request.
    EXPECT_EQ(Names(fs.ListDirectory("c:\\pkg\\panel", true)),
              (std::vector<std::string>{"Panel.cfg", "Sub", "X.GAU"}));
    EXPECT_EQ(drive.ReadFile("c:\\pkg\\Panel\\Panel.cfg"), "new");
}

TEST_F(HostLookup, HostNamesThatDifferOnlyInCaseAreListedOnce) {
    drive.WriteFile("c:\\d\\readme.TXT", "lower");
    drive.WriteFile("c:\\d\\README.txt", "upper");
    drive.WriteFile("c:\\d\\other.txt", "");
    // Both readme files fold to one name. README.txt is listed because 'R' (0x52) comes before 'r'
    // (0x72) in byte order.
    const auto entries = fs.ListDirectory("c:\\d");
    // The one seen is the one a lookup in neither spelling reaches.
    EXPECT_EQ(Names(entries), (std::vector<std::string>{"other.txt", "README.txt"}));
    EXPECT_EQ(fs.ReadFile("c:\\d\\Readme.Txt"), "upper");
    // An exact spelling wins over the folded match, so the twin left out of the listing can still
    // be opened.
    EXPECT_EQ(fs.ReadFile("c:\\d\\readme.TXT"), "lower");
}

TEST_F(HostLookup, NamesAWindowsPathCannotHoldAreNotListed) {
    // The host allows these names, but a Windows path can't express them. They are written through
    // the host-style drive_c/d/ prefix so that the backslash and the colon stay part of the name.
    for (const char* name : {"a\\b", "trailing.", "blank ", "q?", "st*r", "c:olon", "p|pe", "l<t",
                             "g>t", "quo\"te", "tab\tname"}) {
        drive.WriteFile(std::string("drive_c/d/") + name, "x");
    }
    drive.WriteFile("c:\\d\\fine name.txt", "x");
    // The name itself is valid, so only being a FIFO keeps this entry out of the listing.
    ASSERT_EQ(mkfifo(drive.HostPath("c:\\d\\pipe").c_str(), 0600), 0);
    EXPECT_EQ(Names(fs.ListDirectory("c:\\d", true)), (std::vector<std::string>{"fine name.txt"}));
}

TEST_F(HostLookup, CreatedNamesLoseTrailingBlanksAndDots) {
    // Blanks and dots are stripped in any mixture from the end: "New Folder. ." becomes "New
    // Folder".
    fs.CreateDirectory("c:\\New Folder. .");
    fs.ReplaceFile("c:\\New Folder\\notes.txt. ", "x");
    drive.WriteFile("c:\\src.txt", "y");
    fs.Rename("c:\\src.txt", "c:\\renamed.txt..");
    EXPECT_TRUE(drive.HostExists("drive_c/New Folder/notes.txt"));
    EXPECT_TRUE(drive.HostExists("drive_c/renamed.txt"));
    // Lookups strip as well, and not just in the last component: "new folder." finds "New Folder".
    EXPECT_TRUE(fs.IsFile("c:\\new folder.\\NOTES.TXT"));
}

TEST_F(HostLookup, EntriesComeInFoldedOrdinalOrder) {
    for (const char* name :
         {"b.bmp", "A.bmp", "_x", "a.BMP2", "Zulu", "10", "9", "\xC3\xA9t\xC3\xA9"}) {
        drive.WriteFile(std::string("c:\\d\\") + name, "");
    }
    drive.MakeDir("c:\\d\\Mid");
    const auto entries = fs.ListDirectory("c:\\d");
    // Names compare character by character, so "10" precedes "9". Folding is to upper case, which
    // puts '_' (0x5F) after 'Z' (0x5A); folded to lower case, "_x" would come before the letters.
    // A.BMP is a prefix of A.BMP2 and so goes first, and the non-ASCII name goes last.
    EXPECT_EQ(Names(entries), (std::vector<std::string>{"10", "9", "A.bmp", "a.BMP2", "b.bmp",
                                                        "Mid", "Zulu", "_x", "\xC3\xA9t\xC3\xA9"}));
    EXPECT_TRUE(entries[5].isDirectory);
    EXPECT_EQ(entries[5].attributes & platform::kAttrDirectory, platform::kAttrDirectory);
}

TEST_F(HostLookup, HostNamesInWindows1252AreListedAndFound) {
    // A lone 0xE9 byte is not valid UTF-8, so the name is read as Windows-1252 and listed as the
    // UTF-8 pair C3 A9. The lookup below also has to fold the accented letter to get back to the
    // raw byte.
    drive.WriteFile("drive_c/d/caf\xE9.txt", "bytes");
    EXPECT_EQ(Names(fs.ListDirectory("c:\\d")), (std::vector<std::string>{"caf\xC3\xA9.txt"}));
    EXPECT_EQ(fs.ReadFile("c:\\d\\CAF\xC3\x89.TXT"), "bytes");
}

// Stores the text without its terminating null. False means the host refused the attribute, which
// callers turn into a skipped test.
bool SetDosAttribute(const std::filesystem::path& path, const char* value) {
    return setxattr(path.c_str(), "user.DOSATTRIB", value, std::strlen(value), 0) == 0;
}

TEST_F(HostLookup, HiddenAndSystemEntriesOnlyWhenAskedFor) {
    drive.WriteFile("c:\\d\\.dotfile", "");
    drive.MakeDir("c:\\d\\.dotdir");
    drive.WriteFile("c:\\d\\plain.txt", "");
    drive.WriteFile("c:\\d\\hidden.txt", "");
    drive.WriteFile("c:\\d\\system.txt", "");
    drive.WriteFile("c:\\d\\readonly.txt", "");
    std::filesystem::permissions(drive.HostPath("c:\\d\\readonly.txt"),
                                 std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    if (!SetDosAttribute(drive.HostPath("c:\\d\\hidden.txt"), "0x22") ||
        !SetDosAttribute(drive.HostPath("c:\\d\\system.txt"), "0x4")) {
        GTEST_SKIP() << "no extended attributes on this file system";
    }
    // Read-only alone does not hide an entry, so readonly.txt stays in the default listing.
    EXPECT_EQ(Names(fs.ListDirectory("c:\\d")),
              (std::vector<std::string>{"plain.txt", "readonly.txt"}));
    const auto all = fs.ListDirectory("c:\\d", true);
    EXPECT_EQ(Names(all), (std::vector<std::string>{".dotdir", ".dotfile", "hidden.txt",
                                                    "plain.txt", "readonly.txt", "system.txt"}));
    using namespace platform;
    // A leading dot is enough to make an entry hidden; nothing was stored for these two.
    EXPECT_EQ(all[0].attributes, kAttrDirectory | kAttrHidden);
    EXPECT_EQ(all[1].attributes, kAttrArchive | kAttrHidden);
    EXPECT_EQ(all[2].attributes, kAttrArchive | kAttrHidden);
    EXPECT_EQ(all[3].attributes, kAttrArchive);
    EXPECT_EQ(all[4].attributes, kAttrArchive | kAttrReadOnly);
    // A stored value decides the archive bit: "0x22" above reads as archive plus hidden, but "0x4"
    // gives system alone, with no archive bit added.
    EXPECT_EQ(all[5].attributes, kAttrSystem);
}

TEST_F(HostLookup, AttributesAreWrittenAsWineKeepsThem) {
    drive.WriteFile("c:\\a.txt", "");
    fs.SetAttributes("c:\\A.TXT", platform::kAttrHidden | platform::kAttrReadOnly);
    const std::uint32_t attributes = fs.GetAttributes("c:\\a.txt");
    // Read-only is kept as a missing owner write permission, so these two checks hold even where
    // extended attributes are not supported and come before the skip.
    EXPECT_EQ(attributes & platform::kAttrReadOnly, platform::kAttrReadOnly);
    EXPECT_EQ(std::filesystem::status(drive.HostPath("c:\\a.txt")).permissions() &
                  std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    // getxattr adds no terminator, so the zeroed buffer supplies the one that the string
    // comparison needs.
    char value[16] = {};
    if (getxattr(drive.HostPath("c:\\a.txt").c_str(), "user.DOSATTRIB", value, sizeof value) < 0) {
        GTEST_SKIP() << "no extended attributes on this file system";
    }
    // Only the hidden bit is stored; read-only is left to the permissions.
    EXPECT_STREQ(value, "0x2");
    EXPECT_EQ(attributes, platform::kAttrHidden | platform::kAttrReadOnly);
    // Setting normal has to undo both halves, the stored hidden bit and the removed write
    // permission, to read back as exactly normal.
    fs.SetAttributes("c:\\a.txt", platform::kAttrNormal);
    EXPECT_EQ(fs.GetAttributes("c:\\a.txt"), platform::kAttrNormal);
}

TEST_F(HostLookup, MissingEntriesAndParentsHaveTheirNumbers) {
    drive.MakeDir("c:\\d");
    // A missing last component gives kFileNotFound and a missing parent gives kPathNotFound. A
    // directory to be listed counts as a path, so its own absence gives kPathNotFound.
    EXPECT_EQ(FileErrorNumber([&] { fs.ReadFile("c:\\d\\none.txt"); }), platform::kFileNotFound);
    EXPECT_EQ(FileErrorNumber([&] { fs.ReadFile("c:\\none\\x.txt"); }), platform::kPathNotFound);
    EXPECT_EQ(FileErrorNumber([&] { fs.ListDirectory("c:\\none"); }), platform::kPathNotFound);
    EXPECT_EQ(FileErrorNumber([&] { fs.CreateDirectory("c:\\none\\sub"); }),
              platform::kPathNotFound);
    EXPECT_EQ(FileErrorNumber([&] { fs.ReadFile("q:\\x.txt"); }), platform::kDeviceUnavailable);
    // Caught by hand because the description and path are checked too; the path is the Windows one
    // that was passed in, not the host path.
    try {
        fs.DeleteFile("c:\\d\\none.txt");
        FAIL();
    } catch (const platform::FileError& error) {
        EXPECT_EQ(error.Description(), "No such file or directory");
        EXPECT_EQ(error.Path(), "c:\\d\\none.txt");
    }
}

} // namespace
