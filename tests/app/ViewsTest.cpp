/*
 * Drives the main window through a session on a test drive and checks what its controls show. The
 * fixture lays out packages and settings, a test may add files of its own, and StartProgram then
 * brings the window up from them. Where a test writes files later, it clicks cmdRefresh before
 * looking again. Message boxes are queued on script with their answers ahead of the click that
 * raises them, and the end of the program arrives as the exception ui::ProgramEnded.
 */
#include "tests/app/SessionFixture.h"
#include "tests/app/ShownTexts.h"
#include "ui/ProgramEnded.h"

namespace apptest {
namespace {

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;

// A collection of two categories: A holds five packages, B two.
class ViewsTest : public SessionFixture {
protected:
    ViewsTest() {
        MakeLocations();
        for (const char* name : {"A1", "A2", "A3", "A4", "A5"}) {
            drive.WriteFile(std::string("c:\\stowhold\\A\\") + name + "\\readme.txt", name);
        }
        for (const char* name : {"B1", "B2"}) {
            drive.WriteFile(std::string("c:\\stowhold\\B\\") + name + "\\readme.txt", name);
        }
        WriteSettings();
    }

    std::vector<std::string> PackageList() {
        std::vector<std::string> items;
        for (int i = 0; i < Main().cboPackageName.ListCount(); ++i) {
            items.push_back(Main().cboPackageName.List(i));
        }
        return items;
    }

    // Gives an empty string for an empty list 7, so a test can compare with "" instead of indexing
    // a list without entries.
    std::string ShownDocument() {
        const ui::ListBox& documents = Main().lstComponents(7);
        return documents.ListCount() > 0 ? documents.List(0) : std::string();
    }
};

// List positions count from 0, so 3 is the fourth package, A4. B has two packages at first and
// thus no position 3, so the choice falls back to its first, B1.
TEST_F(ViewsTest, ACategoryChangeKeepsThePackagePositionWhereItExists) {
    StartProgram();
    Main().cboPackageName.SetListIndex(3);
    EXPECT_EQ(Main().cboPackageName.Text(), "A4");
    Main().cboPackageCategory.SetText("B");
    EXPECT_EQ(Main().cboPackageName.Text(), "B1");

    // With B3 and B4 added, B has a position 3 too, and going from there back to A must land on A4
    // again.
    drive.WriteFile("c:\\stowhold\\B\\B3\\readme.txt", "B3");
    drive.WriteFile("c:\\stowhold\\B\\B4\\readme.txt", "B4");
    Main().cmdRefresh.Click();
    Main().cboPackageName.SetListIndex(3);
    Main().cboPackageCategory.SetText("A");
    EXPECT_EQ(Main().cboPackageName.Text(), "A4");
    EXPECT_EQ(ShownDocument(), "readme.txt");
}

// Cessna Trainer is installed in a folder with an underscore for the space, Zephyr under its own
// name. The entries stay where the bare names sort, after A5; sorted with their marks they would
// come first, since "<" precedes "A".
TEST_F(ViewsTest, InstalledPackagesAreMarkedInPlaceUnderEitherNameForm) {
    drive.WriteFile("c:\\stowhold\\A\\Zephyr\\readme.txt", "z");
    drive.WriteFile("c:\\stowhold\\A\\Cessna Trainer\\readme.txt", "c");
    drive.MakeDir("c:\\fs2002\\aircraft\\Zephyr");
    drive.MakeDir("c:\\fs2002\\aircraft\\Cessna_Trainer");
    StartProgram();
    EXPECT_EQ(PackageList(), (std::vector<std::string>{"A1", "A2", "A3", "A4", "A5",
                                                       "< Cessna Trainer >", "< Zephyr >"}));
    Main().cboPackageName.SetListIndex(5);
    EXPECT_EQ(session.MainWindow().GetSelectedPackageName(), "Cessna Trainer");
}

TEST_F(ViewsTest, AnEmptyCategoryResetsThePackageDisplay) {
    drive.MakeDir("c:\\stowhold\\C");
    StartProgram();
    // Checks that a document is shown to begin with, or the empty display after the change would
    // prove nothing.
    EXPECT_EQ(ShownDocument(), "readme.txt");
    Main().cboPackageCategory.SetText("C");
    EXPECT_EQ(Main().cboPackageName.ListCount(), 0);
    EXPECT_EQ(ShownDocument(), "");
    EXPECT_FALSE(Main().tabComponents.TabEnabled(7));
}

TEST_F(ViewsTest, TheStagingViewShowsStagingAndIgnoresTheCategoryList) {
    drive.WriteFile("c:\\stage\\notes.txt", "n");
    StartProgram();
    Main().cmdGoToStaging.Click();
    EXPECT_EQ(Main().lblHeader.Caption(), shown::kStagingHeader);
    EXPECT_TRUE(Main().txtPackageName.Visible());
    EXPECT_FALSE(Main().cboPackageName.Visible());
    EXPECT_TRUE(Main().mnuStagingOptions.Visible());
    EXPECT_FALSE(Main().mnuStowholdOptions.Visible());
    EXPECT_EQ(ShownDocument(), "notes.txt");
    EXPECT_EQ(Main().Caption(), "Stowhold Manager     (Staging Contains Files)");

    // The category box takes the new text, but neither the package list nor the document may
    // follow it until the stowhold view is back, where B is then the category in force.
    const std::vector<std::string> before = PackageList();
    Main().cboPackageCategory.SetText("B");
    EXPECT_EQ(PackageList(), before);
    EXPECT_EQ(ShownDocument(), "notes.txt");

    Main().cmdGoToStowhold.Click();
    EXPECT_EQ(Main().lblHeader.Caption(), shown::kStowholdHeader);
    EXPECT_EQ(Main().cboPackageCategory.Text(), "B");
    EXPECT_EQ(ShownDocument(), "readme.txt");
}

// An empty box takes the import marker's name, else the title; a name in the box stays.
TEST_F(ViewsTest, TheStagingNameComesFromTheImportMarkerBeforeTheTitle) {
    drive.WriteFile("c:\\stage\\aircraft.cfg", "[fltsim.0]\r\ntitle=Piper Cub\r\n");
    StartProgram();
    Main().cmdGoToStaging.Click();
    EXPECT_EQ(Main().txtPackageName.Text(), "Piper Cub");

    drive.WriteFile("c:\\stage\\SX_MSFSImportName.txt", "A320_Import\r\n");
    // The box must be emptied first, because a refresh keeps a name that is there, here Piper Cub.
    // Staging now holds both sources, so the result shows which one wins.
    Main().txtPackageName.SetText("");
    Main().cmdRefresh.Click();
    EXPECT_EQ(Main().txtPackageName.Text(), "A320_Import");

    Main().txtPackageName.SetText("Typed Name");
    Main().cmdRefresh.Click();
    EXPECT_EQ(Main().txtPackageName.Text(), "Typed Name");
}

TEST_F(ViewsTest, TwoAircraftCfgInStagingAreInsistedOnUntilOneIsLeft) {
    drive.WriteFile("c:\\stage\\one\\aircraft.cfg", "[fltsim.0]\r\ntitle=One\r\n");
    drive.WriteFile("c:\\stage\\two\\aircraft.cfg", "[fltsim.0]\r\ntitle=Two\r\n");
    StartProgram();
    // OK puts the same question again while both files remain; Cancel leads to the offer to clear
    // Staging, which Yes accepts.
    script
        .ExpectMessage(shown::kSeveralAircraftCfgQuestion, MsgButtons::OKCancel, MsgIcon::None,
                       MsgAnswer::OK)
        .ExpectMessage(shown::kSeveralAircraftCfgQuestion, MsgButtons::OKCancel, MsgIcon::None,
                       MsgAnswer::Cancel)
        .ExpectMessage(shown::kClearStagingOfSeveralQuestion, MsgButtons::YesNo, MsgIcon::None,
                       MsgAnswer::Yes);
    Main().txtPackageName.SetText("Earlier Package");
    Main().cmdGoToStaging.Click();
    EXPECT_EQ(Main().txtPackageName.Text(), "");
    // The folder is opened once for each time the question is put, hence two equal calls. Clearing
    // empties Staging but must keep the folder itself.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"folder c:\\stage\\", "folder c:\\stage\\"}));
    EXPECT_TRUE(drive.Fs().ListDirectory("c:\\stage\\").empty());
    EXPECT_TRUE(drive.Fs().IsDirectory("c:\\stage\\"));
    EXPECT_EQ(Main().lblHeader.Caption(), shown::kStagingHeader);
}

TEST_F(ViewsTest, AStagingThatNothingOpensIsReportedBeforeTheQuestion) {
    drive.WriteFile("c:\\stage\\one\\aircraft.cfg", "[fltsim.0]\r\ntitle=One\r\n");
    drive.WriteFile("c:\\stage\\two\\aircraft.cfg", "[fltsim.0]\r\ntitle=Two\r\n");
    StartProgram();
    // The failed opening gets a message of its own, and the question must still follow it.
    shell.opens = false;
    script
        .ExpectMessage("c:\\stage\\ could not be opened: no program to open it was found.",
                       MsgButtons::OK, MsgIcon::Exclamation)
        .ExpectMessage(shown::kSeveralAircraftCfgQuestion, MsgButtons::OKCancel, MsgIcon::None,
                       MsgAnswer::Cancel)
        .ExpectMessage(shown::kClearStagingOfSeveralQuestion, MsgButtons::YesNo, MsgIcon::None,
                       MsgAnswer::Yes);
    Main().cmdGoToStaging.Click();
}

TEST_F(ViewsTest, DecliningToClearSeveralAircraftCfgEndsTheProgram) {
    drive.WriteFile("c:\\stage\\one\\aircraft.cfg", "[fltsim.0]\r\n");
    drive.WriteFile("c:\\stage\\two\\aircraft.cfg", "[fltsim.0]\r\n");
    StartProgram();
    script
        .ExpectMessage(shown::kSeveralAircraftCfgQuestion, MsgButtons::OKCancel, MsgIcon::None,
                       MsgAnswer::Cancel)
        .ExpectMessage(shown::kClearStagingOfSeveralQuestion, MsgButtons::YesNo, MsgIcon::None,
                       MsgAnswer::No)
        .ExpectMessage(shown::kSeveralAircraftCfgEnd, MsgButtons::OK, MsgIcon::Critical);
    // Declining must leave the files in Staging as they are, and sx.ini must still be there after
    // the end.
    EXPECT_THROW(Main().cmdGoToStaging.Click(), ui::ProgramEnded);
    EXPECT_TRUE(drive.Fs().IsFile("c:\\stage\\one\\aircraft.cfg"));
    EXPECT_TRUE(drive.HostExists("c:\\app\\sx.ini"));
}

TEST_F(ViewsTest, SelectPackageByNameFindsEveryForm) {
    drive.WriteFile("c:\\stowhold\\B\\My Plane\\readme.txt", "p");
    drive.MakeDir("c:\\fs2002\\aircraft\\My_Plane");
    drive.WriteFile("c:\\stowhold\\A\\Twice\\readme.txt", "a");
    drive.WriteFile("c:\\stowhold\\B\\Twice\\readme.txt", "b");
    StartProgram();
    struct Row {
        const char* entry;
        bool selected;
        const char* category;
        const char* package;
        const char* entryAfter;
    };
    // The rows share one session, so each starts from the selection left before it: Twice exists
    // in A and B, and the last successful row ahead of it chose B. The call rewrites the caller's
    // string to the listed form: My Plane gains the marks because My_Plane is installed, < A2 >
    // loses them because A2 is not. a3 finds A3 but keeps its own case.
    const Row rows[] = {
        {"B2", true, "B", "B2", "B2"},
        {"a3", true, "A", "A3", "a3"},
        {"My Plane", true, "B", "< My Plane >", "< My Plane >"},
        {"< My Plane >", true, "B", "< My Plane >", "< My Plane >"},
        {"< A2 >", true, "A", "A2", "A2"},
        {" -->  B", true, "B", "", " -->  B"},
        {" -->  Gone", false, "", "", " -->  Gone"},
        {"Twice", true, "B", "Twice", "Twice"},
        {"My_Plane", false, "", "", "My_Plane"},
        {"< >", false, "", "", "< >"},
        {"Gone", false, "", "", "Gone"},
        {"", false, "", "", ""},
    };
    for (const Row& row : rows) {
        std::string entry = row.entry;
        EXPECT_EQ(session.MainWindow().SelectPackageByName(entry), row.selected) << row.entry;
        EXPECT_EQ(entry, row.entryAfter) << row.entry;
        // The flag must be down after failed searches as well as successful ones.
        EXPECT_FALSE(session.MainWindow().gSuppressPackageSelect) << row.entry;
        if (row.selected && *row.package != '\0') {
            EXPECT_EQ(Main().cboPackageCategory.Text(), row.category) << row.entry;
            EXPECT_EQ(Main().cboPackageName.Text(), row.package) << row.entry;
        }
    }
}

TEST_F(ViewsTest, IntroPackageRemembersTheShownPackageForTheNextStart) {
    StartProgram();
    Main().cboPackageName.SetListIndex(1);
    script.ExpectMessage(
        "Done.\r\n\r\nThe A2 will be the first package you see when you start Stowhold Manager",
        MsgButtons::OK, MsgIcon::None);
    Main().cmdFirstPackage.Click();
    // The file is read after the exit, so the entry is what the next start would find.
    EXPECT_THROW(Main().mnuExit.Click(), ui::ProgramEnded);
    EXPECT_NE(drive.ReadFile("c:\\app\\sx.ini").find("ALTFIRSTPACKAGE0=A2\r\n"), std::string::npos);
}

TEST_F(ViewsTest, ResizeRulesFollowTheWindowAndKeepLastSizesBelowTheirLimits) {
    StartProgram();
    mainwindow::frmStowhold& f = Main();
    // Each size is the window's less a margin: the tab is 12000 - 350 = 11650 wide and 9000 - 3500
    // = 5500 high, the list 12000 - 1000 = 11000 by 9000 - 4500 = 4500.
    f.Move({0, 0, 12000, 9000});
    EXPECT_EQ(f.tabComponents.Width(), 11650);
    EXPECT_EQ(f.tabComponents.Height(), 5500);
    EXPECT_EQ(f.imgImageBox.Width(), 10500);
    EXPECT_EQ(f.imgImageBox.Height(), 4400);
    EXPECT_EQ(f.lstComponents(3).Width(), 11000);
    EXPECT_EQ(f.lstComponents(3).Height(), 4500);
    EXPECT_EQ(f.imgStowhold.Width(), 12000);

    // The list would now get 900 - 1000 = -100 by 4000 - 4500 = -500, so it keeps its last size,
    // while the tab still has 4000 - 3500 = 500 for its height.
    f.Move({0, 0, 900, 4000});
    EXPECT_EQ(f.lstComponents(3).Width(), 11000);
    EXPECT_EQ(f.lstComponents(3).Height(), 4500);
    EXPECT_EQ(f.tabComponents.Height(), 500);
}

} // namespace
} // namespace apptest
