/*
 * Checks when an open list window is built again and when it is left alone: on a refresh, after an
 * install and on a change of category in the main window. The constructor starts with One in A and
 * Two in B. The tests then change the drive or the selection behind the open window and compare
 * its lines with what they were or should become. A refresh must not open a window that the user
 * has closed.
 */
#include "mainwindow/ViewTexts.h"
#include "tests/app/PackageListTestFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace apptest {
namespace {

using Lines = std::vector<std::string>;

class PackageListRefreshTest : public PackageListFixture {
protected:
    PackageListRefreshTest() {
        MakePackage("A", "One");
        MakePackage("B", "Two");
    }
};

// After a change to the collection, the four package lists are built again; the category
// list and a list of any other caption stay as they were.
TEST_F(PackageListRefreshTest, RefreshRebuildsTheFourPackageListsByTheirCaption) {
    // One way to open a list, the caption it must have, and whether a refresh has to bring in the
    // new package.
    struct Row {
        const char* caption;
        std::function<void(mainwindow::PackageLists&)> open;
        bool rebuilt;
    };
    const Row rows[] = {
        {"Package List", [](auto& lists) { lists.ShowPackageList(); }, true},
        {"Packages Installed in MSFS", [](auto& lists) { lists.ShowInstalledPackageList(); }, true},
        {"Packages with no Images", [](auto& lists) { lists.ShowPackagesWithoutImages(); }, true},
        {"Packages in A", [](auto& lists) { lists.ShowPackagesInCategory(); }, true},
        {"Package Categories", [](auto& lists) { lists.ShowPackageCategories(); }, false},
        {"panel used in ...",
         [](auto& lists) { lists.ShowLines("panel used in ...", {"< Old >"}); }, false},
    };
    StartProgram();
    for (const Row& row : rows) {
        // Each row must start without the package that the row before added. The refresh below
        // makes the program notice the removal before the list is opened.
        std::filesystem::remove_all(drive.HostPath("c:\\stowhold\\A\\Added"));
        std::filesystem::remove_all(drive.HostPath("c:\\fs2002\\aircraft\\Added"));
        Main().cmdRefresh.Click();
        row.open(Lists());
        ASSERT_EQ(Window().Caption(), row.caption);
        const Lines before = Shown();

        MakePackage("A", "Added");
        // Added is installed too, so it belongs in the installed list and has the same marked line
        // in every rebuilt list. It has no images, which puts it in that list as well.
        drive.MakeDir("c:\\fs2002\\aircraft\\Added");
        Main().cmdRefresh.Click();
        Lists().RefreshPackageListWindow();

        EXPECT_EQ(Window().Caption(), row.caption);
        EXPECT_TRUE(Window().Visible()) << row.caption;
        const Lines after = Shown();
        const bool listsAdded = std::find(after.begin(), after.end(), "< Added >") != after.end();
        EXPECT_EQ(listsAdded, row.rebuilt) << row.caption;
        // A list that is not rebuilt must keep all its lines, not merely lack the new one.
        if (!row.rebuilt) {
            EXPECT_EQ(after, before) << row.caption;
        }
    }
}

TEST_F(PackageListRefreshTest, AnInstallRebuildsTheOpenInstalledList) {
    drive.MakeDir("c:\\fs2002\\gauges");
    StartProgram();
    Main().mnuListInstalledPackages.Click();
    ASSERT_EQ(Shown(), Lines{});

    script.ExpectMessage("Done.", ui::MsgButtons::OK, ui::MsgIcon::None);
    // This installs One, the package selected at the start, and the open list must show it without
    // a further call.
    Main().mnuStowholdToMsfs.Click();

    EXPECT_EQ(Window().Caption(), "Packages Installed in MSFS");
    EXPECT_EQ(Shown(), Lines{"< One >"});
}

TEST_F(PackageListRefreshTest, RefreshOpensNothingWhenTheWindowIsClosed) {
    StartProgram();
    Lists().ShowPackageList();
    Window().cmdCancel.Click();
    Lists().RefreshPackageListWindow();
    EXPECT_FALSE(Window().IsLoaded());
}

TEST_F(PackageListRefreshTest, TheCategoryListOfTheWindowFollowsTheCategorySelection) {
    StartProgram();
    Main().cmdPackageNames.Click();
    ASSERT_EQ(Window().Caption(), "Packages in A");

    Main().cboPackageCategory.SetText("B");

    EXPECT_EQ(Window().Caption(), "Packages in B");
    EXPECT_EQ(Shown(), Lines{"Two"});
    // The rebuilt list must not take the focus from the main window, where the category was just
    // chosen.
    EXPECT_EQ(forms.ActiveForm(), &Main());
}

TEST_F(PackageListRefreshTest, OtherListsIgnoreTheCategorySelection) {
    StartProgram();
    Main().mnuListAllPackages.Click();
    const Lines before = Shown();
    // Three is on the drive but not in the open list, so a rebuild would change the lines compared
    // below.
    MakePackage("B", "Three");

    Main().cboPackageCategory.SetText("B");

    EXPECT_EQ(Window().Caption(), "Package List");
    EXPECT_EQ(Shown(), before);
    // Unlike in the test before, nothing was rebuilt, and the main window has not been made the
    // active form.
    EXPECT_EQ(forms.ActiveForm(), nullptr);
}

} // namespace
} // namespace apptest
