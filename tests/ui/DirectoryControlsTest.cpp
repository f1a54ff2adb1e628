/*
 * Checks the directory list, the drive list and menus without touching a real disk. The fixture
 * gives the directory list a lister that answers from an in-memory tree, so opening a path leads
 * to a lookup there and then to new entries and OnChange, or to an error that leaves the old state
 * in place. The menu test stands apart from the fixture and builds its own form.
 */
#include "platform/FileError.h"
#include "tests/ui/SampleForm.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using Entry = ui::DirListBox::Entry;

class DirectoryControlsTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the lister can use tree although tree is declared after
    // dirs.
    void SetUp() override {
        dirs.SetLister([this](const std::string& directory) {
            // The lookup is exact: keys need the spelling dirs passes on, with a closing backslash
            // for the root only. A directory without a key, such as C:\stage, counts as missing.
            const auto found = tree.find(directory);
            if (found == tree.end()) {
                throw platform::FileError(76, "Path not found", directory);
            }
            return found->second;
        });
        dirs.OnChange = [this] { ++changes; };
    }

    uitest::frmSample form;
    ui::DirListBox dirs{form, "Dir1", {120, 600, 4095, 2115}};
    ui::DriveListBox drives{form, "Drive1", {120, 120, 4095, 315}};
    std::map<std::string, std::vector<std::string>> tree{
        {"C:\\", {"stage", "Games"}},
        {"C:\\Games", {"fs2002", "CFS2"}},
        {"C:\\Games\\fs2002", {}},
    };
    int changes = 0;
};

TEST_F(DirectoryControlsTest, OpenDirectoryShowsItsAncestorsThenItsSortedSubdirectories) {
    dirs.SetPath("C:\\Games\\");
    EXPECT_EQ(dirs.Path(), "C:\\Games");
    // Each entry holds path, depth and whether it is open. The tree lists fs2002 before CFS2, so
    // the order here comes from the control's sorting.
    EXPECT_EQ(dirs.Entries(), (std::vector<Entry>{{"C:\\", 0, true},
                                                  {"C:\\Games", 1, true},
                                                  {"C:\\Games\\CFS2", 2, false},
                                                  {"C:\\Games\\fs2002", 2, false}}));
    EXPECT_EQ(dirs.ListIndex(), 1);
    EXPECT_EQ(changes, 1);

    // Entry 3 is C:\Games\fs2002. Selecting and double-clicking it add one change between them.
    dirs.SetListIndex(3);
    dirs.DblClick();
    EXPECT_EQ(dirs.Path(), "C:\\Games\\fs2002");
    EXPECT_EQ(changes, 2);
    dirs.SetPath("C:");
    EXPECT_EQ(dirs.Path(), "C:\\") << "a bare drive is its root";
}

TEST_F(DirectoryControlsTest, DirectoryThatCannotBeListedChangesNothing) {
    dirs.SetPath("C:\\Games");
    EXPECT_THROW(dirs.SetPath("C:\\Missing"), platform::FileError);
    // A path without a drive gives ControlError, not the lister's FileError.
    EXPECT_THROW(dirs.SetPath("Games"), ui::ControlError);
    EXPECT_EQ(dirs.Path(), "C:\\Games");
    EXPECT_EQ(dirs.Entries().size(), 4u);
    EXPECT_EQ(changes, 1);

    tree.erase("C:\\Games\\CFS2");
    // Entry 2 is C:\Games\CFS2, which the lister cannot find. SetPath lets such an error out,
    // while DblClick returns normally.
    dirs.SetListIndex(2);
    dirs.DblClick();
    EXPECT_EQ(dirs.Path(), "C:\\Games") << "a double-click on a vanished directory stays";
    EXPECT_EQ(changes, 1);
}

TEST_F(DirectoryControlsTest, DriveIsChosenByItsLetterIgnoringCase) {
    int driveChanges = 0;
    drives.OnChange = [&] { ++driveChanges; };
    drives.SetDrives({"C:", "z:"});
    EXPECT_EQ(drives.Drive(), "C:");
    // Only the letter of a longer path counts, and the drive is reported in upper case.
    drives.SetDrive("z:\\stage\\");
    EXPECT_EQ(drives.Drive(), "Z:");
    drives.SetDrive("Z");
    // OnChange was set before SetDrives, so the count of 1 also shows that the initial choice of
    // C: ran no Change.
    EXPECT_EQ(driveChanges, 1) << "choosing the drive in use changes nothing";
    try {
        drives.SetDrive("d:");
        FAIL() << "an unlisted drive was taken";
    } catch (const ui::ControlError& error) {
        EXPECT_EQ(error.Number(), 68);
    }
    EXPECT_EQ(drives.Drive(), "Z:");
}

TEST(Menus, ItemsFollowTheirMenuAndCommandArraysPassTheirIndex) {
    uitest::frmSample form;
    ui::MenuItem mnuOptions{form, "mnuStowholdOptions", "&Options"};
    ui::ControlArray<ui::MenuItem> mnuCommand{0, 2, mnuOptions, "mnuStowholdCommand"};
    mnuCommand(0).SetCaption("&Copy package to MSFS");
    // The caption "-" is what makes an item a separator.
    mnuCommand(1).SetCaption("-");
    std::vector<int> chosen;
    mnuCommand.Bind(&ui::MenuItem::OnClick, [&](int index) { chosen.push_back(index); });
    mnuCommand(2).Click();
    mnuCommand(0).Click();

    EXPECT_EQ(chosen, (std::vector<int>{2, 0}));
    // Stops the test on a wrong size, because the next line indexes into the items.
    ASSERT_EQ(mnuOptions.Items().size(), 3u);
    EXPECT_TRUE(mnuOptions.Items()[1]->IsSeparator());
    const auto menus = form.TopMenus();
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0]->Name(), "mnuFile");
    EXPECT_EQ(menus[1]->Name(), "mnuStowholdOptions");
    EXPECT_EQ(form.mnuFile.Items().size(), 3u);
}

} // namespace
