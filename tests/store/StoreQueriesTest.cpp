/*
 * Checks the questions the store asks about names, installed aircraft, Staging and the package
 * list. The fixture lays out two categories and a simulator directory whose names differ in case
 * and in blanks or underscores, and the tests ask for them in other spellings. Questions that show
 * a message get it scripted before the call, together with the user's answer.
 */
#include "tests/store/StoreFixture.h"

#include <optional>

namespace storetest {
namespace {

class StoreQueriesTest : public StoreFixture {
protected:
    StoreQueriesTest() {
        // The third category has no directory, so looking through the categories must cope with a
        // name that leads nowhere.
        mainWindow.categories = {"Aircraft - Jets", "Aircraft - Props", "Not On Disk"};
        drive.MakeDir("c:\\stowhold\\Aircraft - Jets\\My_Jet");
        drive.MakeDir("c:\\stowhold\\Aircraft - Props\\my plane");
        // A plain file among the packages; its name must not count as taken.
        drive.WriteFile("c:\\stowhold\\Aircraft - Props\\Loose File", "");
        drive.MakeDir("c:\\msfs\\aircraft\\My_Plane");
        drive.MakeDir("c:\\msfs\\aircraft\\Cub");
        drive.MakeDir("c:\\msfs\\aircraft\\Super_Cub");
    }
};

struct NameCase {
    const char* name;
    std::optional<std::string> message;
    ui::MsgAnswer answer;
    bool taken;
};

TEST_F(StoreQueriesTest, PackageNameTakenAsksTheCategoriesFirstThenTheSimulator) {
    const std::string msfs =
        "Package name already exists in MSFS.  This is OK if this package was imported from MSFS "
        "because the name has to be the same so that you can uninstall it.  Otherwise, select "
        "Cancel and use another name.";
    const std::string inProps =
        "Package name already exists in Aircraft - Props.  Please use another name.";
    // "My Plane" exists in Aircraft - Props and in the simulator, yet only the first message is
    // expected, so a hit in a category ends the search. Blanks, underscores and case make no
    // difference. A hit in the simulator leaves the decision to the user: for "Cub", OK gives
    // false and Cancel gives true.
    const NameCase cases[] = {
        {"My Plane", inProps, ui::MsgAnswer::OK, true},
        {"MY_PLANE", inProps, ui::MsgAnswer::OK, true},
        {"my jet", "Package name already exists in Aircraft - Jets.  Please use another name.",
         ui::MsgAnswer::OK, true},
        {"Cub", msfs, ui::MsgAnswer::OK, false},
        {"cub", msfs, ui::MsgAnswer::Cancel, true},
        {"Super Cub", msfs, ui::MsgAnswer::OK, false},
        {"Loose File", std::nullopt, ui::MsgAnswer::OK, false},
        {"Free Name", std::nullopt, ui::MsgAnswer::OK, false},
    };
    for (const NameCase& c : cases) {
        if (c.message) {
            // Only the simulator's message offers a choice, so the buttons and the icon follow
            // from the text.
            const bool question = *c.message == msfs;
            prompter.ExpectMessage(
                *c.message, question ? ui::MsgButtons::OKCancel : ui::MsgButtons::OK,
                question ? ui::MsgIcon::None : ui::MsgIcon::Exclamation, c.answer);
        }
        EXPECT_EQ(queries.PackageNameTaken(c.name), c.taken) << c.name;
        // Checked after each case, so a message that did not appear is noticed before the next one
        // is scripted.
        prompter.VerifyDone();
    }
}

TEST_F(StoreQueriesTest, InstalledFolderPrefersTheUnderscoreForm) {
    drive.WriteFile("c:\\msfs\\aircraft\\Both_Ways\\aircraft.cfg", "");
    drive.WriteFile("c:\\msfs\\aircraft\\Both Ways\\aircraft.cfg", "");
    drive.WriteFile("c:\\msfs\\aircraft\\Spaced Out\\aircraft.cfg", "");
    drive.WriteFile("c:\\msfs\\aircraft\\Both Ways\\panel\\panel.cfg", "");

    // The form with underscores is tried first, then the name as given. The result repeats the
    // spelling that was tried, not the one on disk, so "spaced out" comes back in lower case
    // although the directory is "Spaced Out".
    const std::pair<const char*, const char*> dirs[] = {
        {"My Plane", "My_Plane"},
        {"Both Ways", "Both_Ways"},
        {"Spaced Out", "Spaced Out"},
        {"spaced out", "spaced out"},
        {"Missing", ""},
    };
    for (const auto& [name, folder] : dirs) {
        EXPECT_EQ(queries.FindInstalledAircraftDir(name), folder) << name;
    }

    // The choice is made for each file, not once for the aircraft: Both_Ways exists but has no
    // panel.cfg, so the one in "Both Ways" is returned. A directory such as \panel is not a file
    // and gives an empty path.
    const char* files[][3] = {
        {"My Plane", "\\panel\\panel.cfg", ""},
        {"Both Ways", "\\aircraft.cfg", "c:\\msfs\\aircraft\\Both_Ways\\aircraft.cfg"},
        {"Both Ways", "\\panel\\panel.cfg", "c:\\msfs\\aircraft\\Both Ways\\panel\\panel.cfg"},
        {"Spaced Out", "\\aircraft.cfg", "c:\\msfs\\aircraft\\Spaced Out\\aircraft.cfg"},
        {"Both Ways", "\\panel", ""},
    };
    for (const auto& [name, relPath, path] : files) {
        EXPECT_EQ(queries.FindInstalledAircraftFile(name, relPath), path) << name << relPath;
    }
}

TEST_F(StoreQueriesTest, StagingIsEmptyCountsOnlyVisibleEntries) {
    // A staging directory that does not exist counts as empty and is not an error.
    EXPECT_TRUE(queries.StagingIsEmpty());
    drive.MakeDir("c:\\staging");
    EXPECT_TRUE(queries.StagingIsEmpty());
    // A name that starts with a dot counts as hidden on this drive and is left out.
    drive.WriteFile("c:\\staging\\.hidden", "");
    EXPECT_TRUE(queries.StagingIsEmpty());
    // A visible directory counts even if it holds no files.
    drive.MakeDir("c:\\staging\\gauges");
    EXPECT_FALSE(queries.StagingIsEmpty());
}

TEST_F(StoreQueriesTest, SubDirExistsLooksForADirectoryIgnoringCase) {
    drive.MakeDir("c:\\pkg\\Panel");
    // A file of the wanted name is not a subdirectory, so asking for sound must give false.
    drive.WriteFile("c:\\pkg\\sound", "");

    EXPECT_TRUE(queries.SubDirExists("c:\\pkg\\", "PANEL"));
    EXPECT_FALSE(queries.SubDirExists("c:\\pkg\\", "sound"));
    EXPECT_FALSE(queries.SubDirExists("c:\\pkg\\", "texture"));
    // A parent directory that does not exist gives false and no exception.
    EXPECT_FALSE(queries.SubDirExists("c:\\missing\\", "panel"));
}

TEST_F(StoreQueriesTest, FileInPackageListStopsAtTheFirstEmptyEntry) {
    store::SlotList& files = state.packageFileList.gPackageFiles;
    files.Reset(5);
    files.Set(1, "c:\\pkg\\panel\\panel.cfg");
    files.Set(2, "c:\\pkg\\gauges\\abc.gau");
    // Slot 3 stays empty, so the search ends there and never reaches this entry.
    files.Set(4, "c:\\pkg\\late.txt");

    EXPECT_TRUE(queries.FileInPackageList("ABC.GAU"));
    EXPECT_TRUE(queries.FileInPackageList("panel.cfg"));
    EXPECT_FALSE(queries.FileInPackageList("late.txt"));
    // Only the complete file name matches, in any case; a directory in the path does not.
    EXPECT_FALSE(queries.FileInPackageList("panel"));
}

} // namespace
} // namespace storetest
