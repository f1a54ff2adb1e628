/*
 * Clicks lines in the list window and checks which category and package the main window selects.
 * The constructor fills category A with A1 and A2, and category B with B1, My Plane and Was
 * Installed; a test that needs an installed package makes its directory in the simulator before
 * the program starts. Lines can be out of date, carry marks or be no packages at all, and
 * ExpectShown checks the state after a click that ends with a package selected.
 */
#include "tests/app/PackageListTestFixture.h"
#include "tests/app/ShownTexts.h"

#include <filesystem>

namespace apptest {
namespace {

using ui::MsgButtons;
using ui::MsgIcon;

class PackageListClickTest : public PackageListFixture {
protected:
    PackageListClickTest() {
        MakePackage("A", "A1");
        MakePackage("A", "A2");
        MakePackage("B", "B1");
        MakePackage("B", "My Plane");
        MakePackage("B", "Was Installed");
    }

    // The two combo boxes, the document on show and the flag are checked together: a selection
    // that stopped halfway could leave the old document up or gSuppressPackageSelect still set.
    void ExpectShown(const char* category, const char* package) {
        EXPECT_EQ(Main().cboPackageCategory.Text(), category);
        EXPECT_EQ(Main().cboPackageName.Text(), package);
        EXPECT_EQ(ShownDocument(), "readme.txt");
        EXPECT_FALSE(session.MainWindow().gSuppressPackageSelect);
    }
};

TEST_F(PackageListClickTest, APackageLineSelectsItsCategoryAndPackage) {
    // This directory, with an underscore for the blank, is what makes My Plane installed, so its
    // line and its combo entry both carry the angle brackets.
    drive.MakeDir("c:\\fs2002\\aircraft\\My_Plane");
    StartProgram();
    Main().mnuListAllPackages.Click();

    ClickLine("< My Plane >");
    ExpectShown("B", "< My Plane >");

    ClickLine("A2");
    ExpectShown("A", "A2");
}

// The list window stays open while the user works in the Staging view; a package line brings
// the Stowhold view back before the package is selected.
TEST_F(PackageListClickTest, APackageLineClickedInTheStagingViewShowsThePackageInTheStowhold) {
    StartProgram();
    Main().mnuListAllPackages.Click();
    Main().cmdGoToStaging.Click();
    ASSERT_EQ(Main().lblHeader.Caption(), "S T A G I N G");

    ClickLine("B1");

    EXPECT_EQ(Main().lblHeader.Caption(), "S T O W H O L D");
    ExpectShown("B", "B1");
    const ui::Toolbar& toolbar = Main().Toolbar1;
    // Enabled toolbar keys show that more than the header went back to the Stowhold.
    EXPECT_TRUE(toolbar.Button(toolbar.FindButton("Install")).enabled);
    EXPECT_TRUE(toolbar.Button(toolbar.FindButton("RemovePackage")).enabled);
}

TEST_F(PackageListClickTest, CategoryAndBlankLinesOfThePackageListDoNothing) {
    StartProgram();
    Main().mnuListAllPackages.Click();
    // Index 1 is A2. As it is not the first package of A, falling back to a default selection
    // would be noticed.
    Main().cboPackageName.SetListIndex(1);
    ClickLine(" -->  B");
    ClickLine("");
    ExpectShown("A", "A2");
}

TEST_F(PackageListClickTest, ACategoryLineOfTheCategoryListSelectsTheCategory) {
    StartProgram();
    Main().cmdPackageCategories.Click();
    // The same line that does nothing in the package list selects B here, and with it B1, the
    // first package of B.
    ClickLine(" -->  B");
    ExpectShown("B", "B1");
}

TEST_F(PackageListClickTest, AMarkedLineOfAPackageUninstalledSinceIsStillFound) {
    drive.MakeDir("c:\\fs2002\\aircraft\\Was_Installed");
    StartProgram();
    Main().mnuListInstalledPackages.Click();
    // The directory goes after the list was built, so the window still shows the marked line while
    // the package now has a plain name.
    std::filesystem::remove_all(drive.HostPath("c:\\fs2002\\aircraft\\Was_Installed"));

    ClickLine("< Was Installed >");
    ExpectShown("B", "Was Installed");
}

TEST_F(PackageListClickTest, ALineWithUnderscoresForBlanksIsFoundOnTheSecondTry) {
    StartProgram();
    // No package is called My_Plane; the line fits only once its underscore is read as a blank.
    Lists().ShowLines("panel used in ...", {"My_Plane"});
    ClickLine("My_Plane");
    ExpectShown("B", "My Plane");
}

TEST_F(PackageListClickTest, APackageGoneFromTheCollectionIsReportedAfterBothTries) {
    StartProgram();
    Main().mnuListAllPackages.Click();
    // The open list still offers B1 after its directory is gone, so the click finds nothing.
    std::filesystem::remove_all(drive.HostPath("c:\\stowhold\\B\\B1"));

    script.ExpectMessage(shown::kPackageGoneMessage, MsgButtons::OK, MsgIcon::Exclamation);
    ClickLine("B1");
    // The flag has to be cleared when the search fails as well.
    EXPECT_FALSE(session.MainWindow().gSuppressPackageSelect);
}

// A name held by two categories is selected in the later one, so the window, which lists the
// earlier category, is built again for the category now shown while its click is still running.
TEST_F(PackageListClickTest, AClickThatChangesTheCategoryRebuildsThePackagesInList) {
    MakePackage("A", "Twice");
    MakePackage("B", "Twice");
    StartProgram();
    Main().cmdPackageNames.Click();
    ASSERT_EQ(Window().Caption(), "Packages in A");

    ClickLine("Twice");

    ExpectShown("B", "Twice");
    EXPECT_EQ(Window().Caption(), "Packages in B");
    EXPECT_TRUE(Window().Visible());
    // Twice takes its place by name among the three packages that the constructor put in B.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"B1", "My Plane", "Twice", "Was Installed"}));
}

} // namespace
} // namespace apptest
