/*
 * Checks the captions and the lines of each kind of list. The tests lay out the collection under
 * c:\stowhold and, where needed, installed aircraft under c:\fs2002\aircraft, and only then start
 * the program and open a list. A package counts as installed, and is shown in angle brackets, when
 * the simulator has a directory of its name with underscores for blanks. Blank lines, order and
 * marks are compared along with the names.
 */
#include "tests/app/PackageListTestFixture.h"

namespace apptest {
namespace {

using Lines = std::vector<std::string>;

TEST_F(PackageListFixture, PackageListGroupsByCategoryAndLeavesEmptyCategoriesOut) {
    MakePackage("A - Jets", "Zeta");
    MakePackage("A - Jets", "alpha");
    MakePackage("A - Jets", "My Plane");
    MakePackage("A - Jets", "Beta");
    drive.MakeDir("c:\\stowhold\\B - Empty");
    // Packages are directories, so a category that holds only a file has none and gets no heading.
    drive.WriteFile("c:\\stowhold\\B - Empty\\not a package.txt", "x");
    MakePackage("C - Props", "Gamma");
    drive.MakeDir("c:\\fs2002\\aircraft\\My_Plane");
    drive.MakeDir("c:\\fs2002\\aircraft\\Beta");
    StartProgram();

    Main().mnuListAllPackages.Click();

    EXPECT_TRUE(Window().Visible());
    EXPECT_EQ(Window().Caption(), "Package List");
    // A category takes a blank line, its heading and another blank line before its packages.
    // Sorting ignores case and marks: alpha comes before < Beta >, and < My Plane > before Zeta.
    EXPECT_EQ(Shown(), (Lines{"", " -->  A - Jets", "", "alpha", "< Beta >", "< My Plane >", "Zeta",
                              "", " -->  C - Props", "", "Gamma"}));
}

TEST_F(PackageListFixture, ACollectionWithoutPackagesStillOpensAnEmptyPackageList) {
    drive.MakeDir("c:\\stowhold\\Only Category");
    StartProgram();
    Main().mnuListAllPackages.Click();
    EXPECT_TRUE(Window().Visible());
    EXPECT_EQ(Window().Caption(), "Package List");
    // The heading of the empty category is left out as well, so no line remains, but the window
    // still opens.
    EXPECT_EQ(Shown(), Lines{});
}

TEST_F(PackageListFixture, APackageListLongerThanTwoThousandLinesIsShownWhole) {
    // Counting from 10000 keeps the numbers at five digits, so the order by name is also the order
    // by number.
    for (int i = 0; i < 2100; ++i) {
        drive.MakeDir("c:\\stowhold\\Big\\P" + std::to_string(10000 + i));
    }
    MakePackage("Small", "Last");
    StartProgram();
    Main().mnuListAllPackages.Click();
    const Lines lines = Shown();
    // Both categories have three heading lines; with 2100 packages in Big and one in Small that
    // makes 2107.
    ASSERT_EQ(lines.size(), 3u + 2100u + 3u + 1u);
    EXPECT_EQ(lines[3], "P10000");
    // Big starts at index 3, so its last package is at 3 + 2099 = 2102 and is called P12099.
    EXPECT_EQ(lines[2102], "P12099");
    EXPECT_EQ(lines.back(), "Last");
}

TEST_F(PackageListFixture, InstalledListIsSortedOverAllCategoriesAndMarked) {
    MakePackage("A", "zulu");
    MakePackage("A", "Not Installed");
    MakePackage("B", "Alpha Jet");
    MakePackage("B", "zulu");
    MakePackage("C", "Mike");
    // One directory marks the zulu of A and the zulu of B alike, so the name is listed twice.
    drive.MakeDir("c:\\fs2002\\aircraft\\zulu");
    drive.MakeDir("c:\\fs2002\\aircraft\\Alpha_Jet");
    // Case does not matter in the match, and the line shows the spelling of the collection, Mike.
    drive.MakeDir("c:\\fs2002\\aircraft\\MIKE");
    StartProgram();

    Main().mnuListInstalledPackages.Click();

    EXPECT_EQ(Window().Caption(), "Packages Installed in MSFS");
    EXPECT_EQ(Shown(), (Lines{"< Alpha Jet >", "< Mike >", "< zulu >", "< zulu >"}));
}

TEST_F(PackageListFixture, PackagesWithoutImagesAreThoseWithNothingNamedImages) {
    MakePackage("B", "No Images");
    MakePackage("A", "Empty Images");
    drive.MakeDir("c:\\stowhold\\A\\Empty Images\\Images");
    MakePackage("A", "With Pictures");
    drive.WriteFile("c:\\stowhold\\A\\With Pictures\\images\\(a).jpg", "j");
    MakePackage("A", "Images File");
    // An empty directory, a lower-case name and even a plain file all count as having images; only
    // a package with nothing of that name is listed.
    drive.WriteFile("c:\\stowhold\\A\\Images File\\images", "not a directory");
    MakePackage("A", "Zed Installed");
    drive.MakeDir("c:\\fs2002\\aircraft\\Zed_Installed");
    StartProgram();

    Main().mnuListPackagesNoImages.Click();

    EXPECT_EQ(Window().Caption(), "Packages with no Images");
    // The order is by category first: Zed Installed from A stands before No Images from B.
    EXPECT_EQ(Shown(), (Lines{"< Zed Installed >", "No Images"}));
}

TEST_F(PackageListFixture, PackagesInCategoryCopyTheMainListAndCategoriesAreCategoryLines) {
    MakePackage("A", "One");
    MakePackage("A", "Two");
    MakePackage("B", "Three");
    drive.MakeDir("c:\\fs2002\\aircraft\\Two");
    StartProgram();

    Main().cmdPackageNames.Click();
    EXPECT_EQ(Window().Caption(), "Packages in A");
    EXPECT_EQ(Shown(), (Lines{"One", "< Two >"}));

    Main().cmdPackageCategories.Click();
    EXPECT_EQ(Window().Caption(), "Package Categories");
    EXPECT_EQ(Shown(), (Lines{" -->  A", " -->  B"}));
}

TEST_F(PackageListFixture, AnyCaptionAndLinesCanBeShown) {
    MakePackage("A", "One");
    StartProgram();
    Lists().ShowLines("panel used in ...", {"< One >", "Other"});
    EXPECT_TRUE(Window().Visible());
    // The kind of the window is its caption, also for a caption that no built-in list uses.
    EXPECT_EQ(Lists().ListWindowKind(), "panel used in ...");
    // The lines are shown as given: < One > keeps its mark although One is not installed.
    EXPECT_EQ(Shown(), (Lines{"< One >", "Other"}));
}

} // namespace
} // namespace apptest
