/*
 * Checks where the list window opens, how its list box follows the window, and when place and size
 * are stored. Each test passes the stored values to StartProgram as ini lines and then acts as the
 * user through UserMoved, UserResized and UserChangedWindowState. Closing the window brings its
 * geometry into the settings, where the next list finds it, and ending the program also writes it
 * to sx.ini.
 */
#include "tests/app/PackageListTestFixture.h"
#include "ui/ProgramEnded.h"

namespace apptest {
namespace {

class PackageListGeometryTest : public PackageListFixture {
protected:
    PackageListGeometryTest() { MakePackage("A", "One"); }

    // The order is left, top, width, height. The ini lines name top before left and height before
    // width, so LTOP=300 and LLEFT=200 give a rectangle that begins 200, 300.
    ui::Rect Place() {
        return {Window().Left(), Window().Top(), Window().Width(), Window().Height()};
    }
    settings::SettingsState& Stored() { return session.Settings().State(); }
};

TEST_F(PackageListGeometryTest, ATooSmallStoredSizeOpensAtTheDefaultAndIsStoredOnClose) {
    StartProgram("LTOP=300\r\nLLEFT=200\r\nLHEIGHT=500\r\nLWIDTH=1500\r\n");
    Main().mnuListAllPackages.Click();
    // The stored place is kept, but the size 1500 by 500 is replaced by 5000 by 4000. The settings
    // hold the old numbers until the window closes.
    EXPECT_EQ(Place(), (ui::Rect{200, 300, 5000, 4000}));
    EXPECT_EQ(Stored().gListHeight, 500);
    EXPECT_EQ(Stored().gListWidth, 1500);

    Window().cmdCancel.Click();
    EXPECT_FALSE(Window().IsLoaded());
    EXPECT_EQ(Stored().gListHeight, 4000);
    EXPECT_EQ(Stored().gListWidth, 5000);
}

TEST_F(PackageListGeometryTest, EveryNewListOpensWhereAndAsLargeAsTheLastOneClosed) {
    StartProgram("LTOP=300\r\nLLEFT=200\r\nLHEIGHT=6000\r\nLWIDTH=7000\r\n");
    Main().mnuListAllPackages.Click();
    EXPECT_EQ(Place(), (ui::Rect{200, 300, 7000, 6000}));
    Window().UserMoved(1234, 567);
    Window().UserResized(6543, 5432);

    // The first list is not closed by hand, yet the second opens at its moved place, so replacing
    // one list by another carries the geometry over too.
    Main().cmdPackageCategories.Click();
    EXPECT_EQ(Place(), (ui::Rect{1234, 567, 6543, 5432}));
    // Several rounds of closing and opening, because a small shift in each would add up and show.
    for (int i = 0; i < 3; ++i) {
        Window().cmdCancel.Click();
        Main().cmdPackageNames.Click();
    }
    EXPECT_EQ(Place(), (ui::Rect{1234, 567, 6543, 5432}));
}

TEST_F(PackageListGeometryTest, TheListFollowsTheWindowAndKeepsItsLastSizeBelowTheLimits) {
    StartProgram("LHEIGHT=6000\r\nLWIDTH=7000\r\n");
    Main().mnuListAllPackages.Click();
    // The list box is 350 narrower and 1450 lower than the window: 7000 - 350 = 6650 and 6000 -
    // 1450 = 4550.
    EXPECT_EQ(Window().lstFileList.Geometry(), (ui::Rect{120, 960, 6650, 4550}));

    // One unit above both limits the list box is 1 by 1. At 350 by 1450 it would come to nothing,
    // so it keeps the size it had.
    Window().UserResized(351, 1451);
    EXPECT_EQ(Window().lstFileList.Geometry(), (ui::Rect{120, 960, 1, 1}));
    Window().UserResized(350, 1450);
    EXPECT_EQ(Window().lstFileList.Geometry(), (ui::Rect{120, 960, 1, 1}));
}

TEST_F(PackageListGeometryTest, AMinimisedWindowStoresItsNormalPlaceAndSize) {
    StartProgram("LTOP=300\r\nLLEFT=200\r\nLHEIGHT=6000\r\nLWIDTH=7000\r\n");
    Main().mnuListAllPackages.Click();
    Window().UserResized(6500, 5500);
    Window().UserMoved(900, 800);
    Window().UserChangedWindowState(ui::WindowState::Minimized);
    // The size of the window's icon, as a toolkit may report it.
    Window().UserResized(2400, 420);

    Window().cmdCancel.Click();
    // The values are those of the last move and resize before minimising, not the 2400 by 420
    // reported afterwards.
    EXPECT_EQ(Stored().gListTop, 800);
    EXPECT_EQ(Stored().gListLeft, 900);
    EXPECT_EQ(Stored().gListHeight, 5500);
    EXPECT_EQ(Stored().gListWidth, 6500);

    Main().mnuListAllPackages.Click();
    // The minimised state itself is not carried over to the next list.
    EXPECT_EQ(Window().CurrentWindowState(), ui::WindowState::Normal);
    EXPECT_EQ(Place(), (ui::Rect{900, 800, 6500, 5500}));
}

TEST_F(PackageListGeometryTest, ClosingTheProgramWithTheListOpenSavesItsPlace) {
    StartProgram("LTOP=300\r\nLLEFT=200\r\nLHEIGHT=6000\r\nLWIDTH=7000\r\n");
    Main().mnuListAllPackages.Click();
    Window().UserMoved(1000, 1100);
    Window().UserResized(5200, 4200);

    EXPECT_THROW(Main().mnuExit.Click(), ui::ProgramEnded);

    EXPECT_FALSE(Window().IsLoaded());
    const std::string saved = drive.ReadFile("c:\\app\\sx.ini");
    // Top and height are the second arguments of UserMoved and UserResized, hence LTOP=1100 and
    // LHEIGHT=4200.
    for (const char* line :
         {"LTOP=1100\r\n", "LLEFT=1000\r\n", "LHEIGHT=4200\r\n", "LWIDTH=5200\r\n"}) {
        EXPECT_NE(saved.find(line), std::string::npos) << line;
    }
}

TEST_F(PackageListGeometryTest, EndingTheProgramUnloadsTheListWindowFirst) {
    StartProgram("LTOP=300\r\nLLEFT=200\r\nLHEIGHT=6000\r\nLWIDTH=7000\r\n");
    Main().mnuListAllPackages.Click();
    Window().UserMoved(1000, 1100);
    // This goes past the Exit menu, so closing the list and saving its place must not depend on
    // that menu item.
    EXPECT_THROW(forms.EndProgram(), ui::ProgramEnded);
    EXPECT_FALSE(Window().IsLoaded());
    EXPECT_NE(drive.ReadFile("c:\\app\\sx.ini").find("LTOP=1100\r\n"), std::string::npos);
}

} // namespace
} // namespace apptest
