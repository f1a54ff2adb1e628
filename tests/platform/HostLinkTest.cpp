/*
 * Checks how the host file system treats symbolic links: reading follows them, changing something
 * through them is refused, and removing or renaming a link acts on the link itself. SetUp lays out
 * the same tree before each test, with a directory link and a file link in staging that lead
 * outside it. SetWorkDirectories makes an exception for links at or above the directories it
 * names. Tests that attempt changes also look at the files outside.
 */
#include "platform/FileError.h"
#include "tests/platform/FileErrorNumber.h"
#include "tests/support/TempDrive.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using platformtest::FileErrorNumber;

// Staging holds a link to a directory outside it, as a simulator's aircraft folders may be.
class HostLinks : public ::testing::Test {
protected:
    void SetUp() override {
        drive.WriteFile("c:\\outside\\Keep.txt", "keep");
        drive.MakeDir("c:\\outside\\Sub");
        drive.WriteFile("c:\\staging\\own.txt", "own");
        drive.MakeLink("c:\\staging\\Linked", "c:\\outside");
        drive.WriteFile("c:\\file.txt", "target");
        drive.MakeLink("c:\\staging\\filelink.txt", "c:\\file.txt");
    }

    testsupport::TempDrive drive;
    platform::HostFileSystem& fs = drive.Fs();
};

TEST_F(HostLinks, ReadingGoesThroughLinks) {
    EXPECT_TRUE(fs.IsDirectory("c:\\staging\\linked"));
    EXPECT_TRUE(fs.IsLink("c:\\staging\\linked"));
    EXPECT_FALSE(fs.IsLink("c:\\staging\\own.txt"));
    EXPECT_EQ(fs.ReadFile("c:\\staging\\linked\\keep.txt"), "keep");
    // The entries are filelink.txt, Linked and own.txt in this order, which ignores case: by bytes
    // the capital L would come first. The indices below rely on it.
    const auto entries = fs.ListDirectory("c:\\staging\\");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].name, "Linked");
    EXPECT_TRUE(entries[1].isDirectory);
    EXPECT_TRUE(entries[1].isLink);
    EXPECT_TRUE(entries[0].isLink);
    EXPECT_FALSE(entries[0].isDirectory);
    EXPECT_FALSE(entries[2].isLink);
    EXPECT_EQ(fs.ListDirectory("c:\\staging\\linked").size(), 2u);
    // The identity belongs to the directory reached, so it is the same by way of the link and by
    // its own path.
    EXPECT_EQ(fs.DirectoryIdentity("c:\\staging\\linked"), fs.DirectoryIdentity("c:\\outside"));
    EXPECT_NE(fs.DirectoryIdentity("c:\\staging"), fs.DirectoryIdentity("c:\\outside"));
}

TEST_F(HostLinks, NothingIsChangedThroughALink) {
    drive.WriteFile("c:\\new.txt", "new");
    // All but the last two go through the directory link; those write to the file link itself,
    // which is neither followed nor replaced. Renaming is tried with the link on the source side
    // and on the target side.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"delete", [&] { fs.DeleteFile("c:\\staging\\linked\\keep.txt"); }},
        {"overwrite", [&] { fs.ReplaceFile("c:\\staging\\linked\\keep.txt", "lost"); }},
        {"new file", [&] { fs.ReplaceFile("c:\\staging\\linked\\added.txt", "x"); }},
        {"copy over", [&] { fs.CopyFile("c:\\new.txt", "c:\\staging\\linked\\keep.txt", true); }},
        {"copy into", [&] { fs.CopyFile("c:\\new.txt", "c:\\staging\\linked\\new.txt", false); }},
        {"rename from", [&] { fs.Rename("c:\\staging\\linked\\keep.txt", "c:\\staging\\k.txt"); }},
        {"rename into", [&] { fs.Rename("c:\\staging\\own.txt", "c:\\staging\\linked\\own.txt"); }},
        {"remove dir", [&] { fs.RemoveDirectory("c:\\staging\\linked\\sub"); }},
        {"create dir", [&] { fs.CreateDirectory("c:\\staging\\linked\\made"); }},
        {"attributes", [&] { fs.SetAttributes("c:\\staging\\linked\\keep.txt", 0); }},
        {"time", [&] { fs.SetModifiedTime("c:\\staging\\linked\\keep.txt", {}); }},
        {"file link", [&] { fs.ReplaceFile("c:\\staging\\filelink.txt", "lost"); }},
        {"file link copy", [&] { fs.CopyFile("c:\\new.txt", "c:\\staging\\filelink.txt", true); }},
    };
    for (const auto& [what, change] : changes) {
        EXPECT_EQ(FileErrorNumber(change), platform::kPermissionDenied) << what;
    }
    // A refusal has to come before any effect: the old content stays, own.txt has not moved and
    // nothing was added outside.
    EXPECT_EQ(drive.ReadFile("c:\\outside\\Keep.txt"), "keep");
    EXPECT_EQ(drive.ReadFile("c:\\file.txt"), "target");
    EXPECT_TRUE(drive.HostExists("c:\\outside\\Sub"));
    EXPECT_TRUE(drive.HostExists("c:\\staging\\own.txt"));
    EXPECT_FALSE(drive.HostExists("c:\\outside\\added.txt"));
    EXPECT_FALSE(drive.HostExists("c:\\outside\\made"));
    EXPECT_FALSE(drive.HostExists("c:\\outside\\new.txt"));
}

TEST_F(HostLinks, RemovingALinkRemovesTheLinkOnly) {
    // This works although c:\outside is not empty, because the link goes and not the directory it
    // leads to.
    fs.RemoveDirectory("c:\\staging\\LINKED");
    fs.DeleteFile("c:\\staging\\FileLink.txt");
    EXPECT_FALSE(drive.HostExists("c:\\staging\\Linked"));
    EXPECT_FALSE(drive.HostExists("c:\\staging\\filelink.txt"));
    EXPECT_EQ(drive.ReadFile("c:\\outside\\Keep.txt"), "keep");
    EXPECT_EQ(drive.ReadFile("c:\\file.txt"), "target");
}

TEST_F(HostLinks, ALinkIsRenamedAsALink) {
    // The name of the link changes; it still leads to c:\outside, where nothing moves.
    fs.Rename("c:\\staging\\linked", "c:\\staging\\moved");
    EXPECT_TRUE(fs.IsLink("c:\\staging\\moved"));
    EXPECT_EQ(fs.ReadFile("c:\\staging\\moved\\keep.txt"), "keep");
    EXPECT_TRUE(drive.HostExists("c:\\outside\\Keep.txt"));
}

TEST_F(HostLinks, ALoopOfLinksShowsTheSameDirectoryAgain) {
    // The link leads from Sub back to its parent, so paths can grow without end. Here linked is
    // outside, sub\back is outside again, and so is the second sub\back. Comparing identities is
    // how a walk can notice this.
    drive.MakeLink("c:\\outside\\Sub\\back", "c:\\outside");
    EXPECT_EQ(fs.DirectoryIdentity("c:\\staging\\linked\\sub\\back\\sub\\back"),
              fs.DirectoryIdentity("c:\\outside"));
}

TEST_F(HostLinks, ALinkAtOrAboveAWorkDirectoryIsWhereTheUserKeepsIt) {
    // As Wine links "My Documents" to the user's own directory.
    drive.MakeDir("c:\\home\\Documents\\Stowhold\\Jets");
    drive.MakeLink("c:\\users\\me\\My Documents", "c:\\home\\Documents");
    // Made by way of My Documents, so on disk this link sits in c:\home\Documents\Stowhold\Jets,
    // below the work directory.
    drive.MakeLink("c:\\users\\me\\My Documents\\Stowhold\\Jets\\Escape", "c:\\outside");
    // The work directories are given in another case and with a closing backslash, and must still
    // match the paths below.
    fs.SetWorkDirectories({"C:\\USERS\\me\\my documents\\stowhold\\", "c:\\staging\\"});

    fs.CreateDirectory("c:\\users\\me\\my documents\\stowhold\\jets\\Lear");
    fs.ReplaceFile("c:\\users\\me\\my documents\\stowhold\\jets\\lear\\a.cfg", "a");
    // Read by its real location, to prove that the file was written behind the link.
    EXPECT_EQ(drive.ReadFile("c:\\home\\Documents\\Stowhold\\Jets\\Lear\\a.cfg"), "a");
    // A link below the work directory is still not gone through.
    EXPECT_EQ(FileErrorNumber([&] {
                  fs.DeleteFile("c:\\users\\me\\my documents\\stowhold\\jets\\escape\\keep.txt");
              }),
              platform::kPermissionDenied);
    // The file would lie beside Stowhold and not in it. The same link that was followed above is
    // refused for a path outside the work directories.
    EXPECT_EQ(FileErrorNumber([&] { fs.ReplaceFile("c:\\users\\me\\my documents\\x.txt", "x"); }),
              platform::kPermissionDenied);
    // Staging is a work directory itself, but linked lies below it and gets no exception.
    EXPECT_EQ(FileErrorNumber([&] { fs.DeleteFile("c:\\staging\\linked\\keep.txt"); }),
              platform::kPermissionDenied);
    EXPECT_EQ(drive.ReadFile("c:\\outside\\Keep.txt"), "keep");
}

TEST_F(HostLinks, ABrokenLinkIsNotListed) {
    drive.MakeLink("c:\\staging\\dangling", "c:\\nowhere");
    // Staging has its three entries from SetUp; the link without a target is left out even with
    // the flag set.
    const auto entries = fs.ListDirectory("c:\\staging", true);
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_FALSE(fs.Exists("c:\\staging\\dangling"));
}

} // namespace
