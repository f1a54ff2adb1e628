/*
 * Checks which view the main window shows after a list is opened by menu, toolbar or button. The
 * package One brings a readme.txt to the Stowhold and the constructor puts notes.txt in Staging,
 * so the document on show tells the views apart as surely as the header.
 */
#include "tests/app/PackageListTestFixture.h"
#include "tests/app/ShownTexts.h"

#include <utility>

namespace apptest {
namespace {

class PackageListLaunchTest : public PackageListFixture {
protected:
    PackageListLaunchTest() {
        MakePackage("A", "One");
        drive.WriteFile("c:\\stage\\notes.txt", "n");
    }

    void GoToStaging() {
        Main().cmdGoToStaging.Click();
        // A failed ASSERT leaves only this helper, not the test that called it, which runs on with
        // the failure recorded.
        ASSERT_EQ(Main().lblHeader.Caption(), shown::kStagingHeader);
    }
};

TEST_F(PackageListLaunchTest, TheAllAndInstalledListsSwitchToTheStowholdViewFirst) {
    StartProgram();
    for (ui::MenuItem* item : {&Main().mnuListAllPackages, &Main().mnuListInstalledPackages}) {
        // Staging is entered again in each pass, because the list opened in the pass before has
        // left the Stowhold view on.
        GoToStaging();
        item->Click();
        EXPECT_EQ(Main().lblHeader.Caption(), shown::kStowholdHeader) << item->Name();
        EXPECT_EQ(ShownDocument(), "readme.txt") << item->Name();
        EXPECT_TRUE(Window().Visible()) << item->Name();
    }
}

TEST_F(PackageListLaunchTest, TheTwoListKeysOfTheToolbarOpenTheirListsFromEitherView) {
    StartProgram();
    const std::pair<const char*, const char*> keys[] = {
        {"ListAllPackages", "Package List"},
        {"ListInstalledPackages", "Packages Installed in MSFS"}};
    for (auto [key, caption] : keys) {
        GoToStaging();
        Main().Toolbar1.ButtonClick(Main().Toolbar1.FindButton(key));
        EXPECT_EQ(Main().lblHeader.Caption(), shown::kStowholdHeader) << key;
        EXPECT_EQ(Window().Caption(), caption);
    }
}

TEST_F(PackageListLaunchTest, TheListWithoutImagesAndTheCategoriesOpenInTheStagingView) {
    StartProgram();
    GoToStaging();
    Main().mnuListPackagesNoImages.Click();
    EXPECT_EQ(Window().Caption(), "Packages with no Images");
    Main().cmdPackageCategories.Click();
    EXPECT_EQ(Window().Caption(), "Package Categories");
    // Neither list has changed the view: the header and notes.txt are still those of Staging.
    EXPECT_EQ(Main().lblHeader.Caption(), shown::kStagingHeader);
    EXPECT_EQ(ShownDocument(), "notes.txt");
}

TEST_F(PackageListLaunchTest, ThePackageButtonListsNothingInTheStagingView) {
    StartProgram();
    GoToStaging();
    // In the Stowhold view this button opens the packages of the chosen category; here the window
    // must not even be loaded.
    Main().cmdPackageNames.Click();
    EXPECT_FALSE(Window().IsLoaded());
}

} // namespace
} // namespace apptest
