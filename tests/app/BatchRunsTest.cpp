/*
 * Exercises the menu commands that work through many packages: compress all, decompress all,
 * uninstall category and uninstall all. The constructor lays out the collection and swaps in
 * recording operations but does not start the program, so a test can first add gauges, markers or
 * installed folders. It then starts, scripts the question and the closing message in the order
 * they will appear, and clicks. Results are read from the recorded operations, the folders on the
 * drive and the two combo boxes.
 */
#include "mainwindow/BatchRuns.h"

#include "tests/app/SessionFixture.h"
#include "tests/app/ShownTexts.h"
#include "tests/mainwindow/RecordingOperations.h"

namespace apptest {
namespace {

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;
using Calls = std::vector<std::string>;

// Two categories: Jets with Alpha, Bravo and Charlie, Props with Delta.
class BatchRunsTest : public SessionFixture {
protected:
    // The operations member is declared last but is already constructed when this body runs, so it
    // can be handed over here.
    BatchRunsTest() {
        MakeLocations();
        for (const char* package :
             {"Jets\\Alpha", "Jets\\Bravo", "Jets\\Charlie", "Props\\Delta"}) {
            drive.WriteFile("c:\\stowhold\\" + std::string(package) + "\\aircraft.cfg",
                            "[fltsim.0]\r\n");
        }
        WriteSettings();
        session.MainWindow().SetOperations(operations);
    }

    // An installed package is simply a folder of the same name under the simulator's aircraft
    // folder. The panel subfolder gives the panel check something to look at.
    void Install(const std::string& package) {
        drive.MakeDir("c:\\fs2002\\aircraft\\" + package + "\\panel");
    }
    bool Installed(const std::string& package) {
        return drive.Fs().IsDirectory("c:\\fs2002\\aircraft\\" + package);
    }
    void Show(const std::string& package) {
        std::string entry = package;
        ASSERT_TRUE(session.MainWindow().SelectPackageByName(entry)) << package;
    }
    void Ask(const char* question, MsgAnswer answer) {
        script.ExpectMessage(question, MsgButtons::YesNo, MsgIcon::None, answer);
    }
    void ExpectDone() { script.ExpectMessage(shown::kDone, MsgButtons::OK, MsgIcon::None); }
    // Reads the list as the user sees it, including the "< >" marks around installed packages.
    Calls Entries() {
        Calls entries;
        for (int i = 0; i < Main().cboPackageName.ListCount(); ++i) {
            entries.push_back(Main().cboPackageName.List(i));
        }
        return entries;
    }

    mainwindowtest::RecordingOperations operations;
};

TEST_F(BatchRunsTest, CompressAllRunsTheCommandOnEveryCompressiblePackageAndRestoresTheSelection) {
    // Alpha gets a gauge and Delta a texture, while Bravo and Charlie hold only aircraft.cfg. Just
    // the first two may therefore be compressed, in category order.
    drive.WriteFile("c:\\stowhold\\Jets\\Alpha\\gauges\\a.gau", "gauge");
    drive.WriteFile("c:\\stowhold\\Props\\Delta\\texture\\d.bmp", "bitmap");
    StartProgram();
    Show("Bravo");
    Ask(shown::kCompressAllQuestion, MsgAnswer::Yes);
    ExpectDone();
    Main().mnuCompressAll.Click();

    EXPECT_EQ(operations.calls, (Calls{"compress c:\\stowhold\\Jets\\Alpha\\",
                                       "compress c:\\stowhold\\Props\\Delta\\"}));
    // The run had to visit Props as well, so finding Jets and Bravo here shows that the selection
    // was put back.
    EXPECT_EQ(Main().cboPackageCategory.Text(), "Jets");
    EXPECT_EQ(Main().cboPackageName.Text(), "Bravo");
    EXPECT_FALSE(session.MainWindow().gBatchRunning);
}

TEST_F(BatchRunsTest, ARunInWhichAPackageFailedEndsWithoutDone) {
    drive.WriteFile("c:\\stowhold\\Jets\\Bravo\\Gauges\\b.gau", "gauge");
    Install("Alpha");
    Install("Bravo");
    // Bravo has a gauge of its own and its removal fails. Both folders still go, and the failure
    // shows only in that no closing message is scripted.
    operations.gaugeRemovalSucceeds = false;
    StartProgram();
    Ask(shown::kUninstallAllQuestion, MsgAnswer::Yes);
    Main().mnuUninstallAll.Click();
    EXPECT_FALSE(Installed("Alpha"));
    EXPECT_FALSE(Installed("Bravo"));

    // A list of files as the result stands for a partial failure. The message must name them and
    // takes the place of the closing one.
    operations.compressionResult =
        std::vector<std::string>{"c:\\stowhold\\Jets\\Bravo\\Gauges\\b.gau"};
    Ask(shown::kCompressAllQuestion, MsgAnswer::Yes);
    script.ExpectMessage("These files could not be processed and were left as they were:\r\n"
                         "c:\\stowhold\\Jets\\Bravo\\Gauges\\b.gau",
                         MsgButtons::OK, MsgIcon::Exclamation);
    Main().mnuCompressAll.Click();
    EXPECT_FALSE(session.MainWindow().gBatchRunning);
}

TEST_F(BatchRunsTest, DecompressAllRunsWhereTheLoadOrTheMarkerSaysCompressed) {
    // Alpha has a gauge but no marker and must be skipped. Bravo's gauge looks just as plain, so
    // only the marker file can bring it into the run.
    drive.WriteFile("c:\\stowhold\\Jets\\Alpha\\gauges\\a.gau", "gauge");
    // A run that could not restore every file kept the marker.
    drive.WriteFile("c:\\stowhold\\Jets\\Bravo\\gauges\\b.gau", "gauge");
    drive.WriteFile("c:\\stowhold\\Jets\\Bravo\\SX_Compression.txt", "3 Meg");
    StartProgram();
    Ask(shown::kDecompressAllQuestion, MsgAnswer::Yes);
    ExpectDone();
    Main().mnuDecompressAll.Click();
    EXPECT_EQ(operations.calls, Calls{"decompress c:\\stowhold\\Jets\\Bravo\\"});
}

TEST_F(BatchRunsTest, NoAfterAStartFromStagingLeavesTheStowholdViewAndNothingElse) {
    for (const char* item :
         {"mnuCompressAll", "mnuDecompressAll", "mnuUninstallCategory", "mnuUninstallAll"}) {
        SCOPED_TRACE(item);
        // The program is started in the first pass and the later passes reuse it. Each pass goes
        // back to staging, because the one before ended in the Stowhold view.
        if (!Main().IsLoaded()) {
            StartProgram();
        }
        Install("Alpha");
        Main().cmdGoToStaging.Click();
        ASSERT_FALSE(session.MainWindow().gStowholdMode);
        // A std::string is needed because comparing two char pointers with == would compare
        // addresses and not text.
        const std::string name = item;
        Ask(name == "mnuCompressAll"         ? shown::kCompressAllQuestion
            : name == "mnuDecompressAll"     ? shown::kDecompressAllQuestion
            : name == "mnuUninstallCategory" ? shown::kUninstallCategoryQuestion
                                             : shown::kUninstallAllQuestion,
            MsgAnswer::No);
        name == "mnuCompressAll"         ? Main().mnuCompressAll.Click()
        : name == "mnuDecompressAll"     ? Main().mnuDecompressAll.Click()
        : name == "mnuUninstallCategory" ? Main().mnuUninstallCategory.Click()
                                         : Main().mnuUninstallAll.Click();
        // The view changes even though the answer was No. The installed package and the empty call
        // list show that nothing else happened.
        EXPECT_TRUE(session.MainWindow().gStowholdMode);
        EXPECT_TRUE(Installed("Alpha"));
        EXPECT_TRUE(operations.calls.empty());
    }
}

TEST_F(BatchRunsTest, UninstallCategoryUninstallsEveryPackageOfTheCategoryAndNoOther) {
    for (const char* package : {"Alpha", "Bravo", "Charlie", "Delta"}) {
        Install(package);
    }
    StartProgram();
    Show("Alpha");
    // Delta is installed too but belongs to Props, so it is not listed here and must survive the
    // run.
    ASSERT_EQ(Entries(), (Calls{"< Alpha >", "< Bravo >", "< Charlie >"}));
    Ask(shown::kUninstallCategoryQuestion, MsgAnswer::Yes);
    ExpectDone();
    Main().mnuUninstallCategory.Click();

    EXPECT_FALSE(Installed("Alpha"));
    EXPECT_FALSE(Installed("Bravo"));
    EXPECT_FALSE(Installed("Charlie"));
    EXPECT_TRUE(Installed("Delta"));
    // The marks are gone, so the list was refreshed after the run and not just the folders
    // removed.
    EXPECT_EQ(Entries(), (Calls{"Alpha", "Bravo", "Charlie"}));
    EXPECT_EQ(Main().cboPackageName.Text(), "Alpha");
    EXPECT_FALSE(session.MainWindow().gBatchRunning);
}

// An empty run still asks and still reports that it is done.
TEST_F(BatchRunsTest, UninstallCategoryWithNothingInstalledShowsOnlyDone) {
    StartProgram();
    Ask(shown::kUninstallCategoryQuestion, MsgAnswer::Yes);
    ExpectDone();
    Main().mnuUninstallCategory.Click();
    EXPECT_TRUE(operations.calls.empty());
}

TEST_F(BatchRunsTest, UninstallAllKeepsAPackageWhosePanelIsUsedAndGoesOn) {
    for (const char* package : {"Alpha", "Bravo", "Delta"}) {
        Install(package);
    }
    // Makes Bravo's panel count as referenced, so its uninstall is refused in the middle of the
    // run.
    operations.referencedNeedles = {"Bravo\\panel"};
    StartProgram();
    Show("Delta");
    Ask(shown::kUninstallAllQuestion, MsgAnswer::Yes);
    script.ExpectMessage(shown::kPanelUsedInMSFS, MsgButtons::OK, MsgIcon::Information);
    // A refusal is not a failure: the closing message still comes, unlike in the run where a gauge
    // could not be removed.
    ExpectDone();
    Main().mnuUninstallAll.Click();

    EXPECT_FALSE(Installed("Alpha"));
    EXPECT_TRUE(Installed("Bravo"));
    // Delta comes after the refused Bravo, so its removal proves that the run went on.
    EXPECT_FALSE(Installed("Delta"));
    EXPECT_EQ(Main().cboPackageCategory.Text(), "Props");
    EXPECT_EQ(Main().cboPackageName.Text(), "Delta");
}

} // namespace
} // namespace apptest
