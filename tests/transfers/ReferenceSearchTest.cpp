/*
 * Checks the search that finds which panel.cfg or sound.cfg files below a directory mention a
 * gauge or an alias. Each test writes small files to the fixture's drive, runs a search through
 * transfers, then compares the result with what the fixture's fakes recorded: lists shown,
 * messages expected, reads and listings counted, messages pumped. Files and planned failures must
 * be in place before the search runs. The counters run on through a test, so tests that make
 * several searches compare differences. The later fixtures build on the first one and add an
 * uninstall sequence and searches that miss a file.
 */
#include "tests/transfers/TransferFixture.h"

#include <array>

namespace transferstest {
namespace {

using Shown = RecordingReferenceReport::Shown;

class ReferenceSearchTest : public TransferFixture {
protected:
    // A plain question: no list is shown, and only lines with the gauge word count. The answer
    // comes back in the result, so a hit here leaves report.shown as it was.
    transfers::ReferenceResult Gauge(const std::string& key, const std::string& dir = kAircraft) {
        return transfers.References().FindReferences(dir, "panel.cfg", key, false, true);
    }
    // The opposite flags: a hit shows a list of the users, and the needle is matched as an alias
    // target instead of a gauge key.
    bool ListUsers(const std::string& fileName, const std::string& needle,
                   const std::string& dir = kAircraft) {
        return transfers.FindReferencesInFiles(dir, fileName, needle, true, false);
    }

    // Ends in a backslash because tests append folder names directly to it.
    static constexpr const char* kAircraft = "c:\\msfs\\aircraft\\";
};

// The key does occur on the drive, but in other.cfg, so only the file name keeps it from being a
// hit. As nothing was missed, the negative answer is also complete.
TEST_F(ReferenceSearchTest, NothingFoundLeavesTheListWindowAlone) {
    drive.WriteFile("c:\\msfs\\aircraft\\b747\\panel\\other.cfg", "gauge00=abc!x\r\n");
    EXPECT_FALSE(ListUsers("panel.cfg", "my package\\panel"));
    const transfers::ReferenceResult none = Gauge("abc");
    EXPECT_FALSE(none.found);
    EXPECT_TRUE(none.complete);
    EXPECT_TRUE(report.shown.empty());
    EXPECT_TRUE(none.files.paths.empty());
}

struct LineCase {
    // Becomes part of the gtest test name, so it must be unique among the rows and use only
    // letters and digits.
    const char* name;
    const char* line;
    const char* needle;
    // Selects the matching rule. True: the needle may stand anywhere in a line that has the gauge
    // word. False: the needle must be the end of an alias target.
    bool gaugeLinesOnly;
    bool hit;
};

class ReferenceLineTest : public ReferenceSearchTest,
                          public ::testing::WithParamInterface<LineCase> {};

TEST_P(ReferenceLineTest, DecidesWhetherALineIsAHit) {
    const LineCase& c = GetParam();
    // The tested line comes second, after a section header, so a hit also shows that the search
    // reads past the first line.
    drive.WriteFile("c:\\msfs\\aircraft\\b747\\panel\\panel.cfg",
                    std::string("[Window00]\r\n") + c.line + "\r\n");
    EXPECT_EQ(
        transfers.FindReferencesInFiles(kAircraft, "panel.cfg", c.needle, false, c.gaugeLinesOnly),
        c.hit);
}

// For aliases, an equals sign or a backslash must come before the needle, blanks and tabs aside,
// and only blanks or tabs may follow it. So "aircraft\my plane\panel" is a hit for "my
// plane\panel", but "learjet\panel" is none for "jet\panel", as an r comes before it. An empty key
// is contained in any line, which leaves the gauge word alone to decide: "Gauge00=foo!bar" hits,
// "file=panel.bmp" does not.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReferenceLineTest,
    ::testing::Values(
        LineCase{"GaugeKeyInAGaugeLine", "gauge05=Abc!Needle, 10,10", "abc", true, true},
        LineCase{"KeyInsideALongerName", "gauge01=xabcx!dial, 1,1", "abc", true, true},
        LineCase{"KeyWithoutGaugeWord", "item01=abc!Needle, 10,10", "abc", true, false},
        LineCase{"EmptyKeyInAGaugeLine", "Gauge00=foo!bar", "", true, true},
        LineCase{"EmptyKeyWithoutGaugeWord", "file=panel.bmp", "", true, false},
        LineCase{"AliasInAnyCase", "ALIAS=My PACKAGE\\Panel", "my package\\panel", false, true},
        LineCase{"AliasWithTrailingBlanks", "alias=My_Plane\\panel  ", "my_plane\\panel", false,
                 true},
        LineCase{"AliasWithTrailingTab", "alias=my plane\\panel\t", "my plane\\panel", false, true},
        LineCase{"AliasAfterBlanksAndTabsAroundTheEquals", "alias\t= my plane\\panel",
                 "my plane\\panel", false, true},
        LineCase{"AliasBelowAFolder", "alias=aircraft\\my plane\\panel", "my plane\\panel", false,
                 true},
        LineCase{"AliasEndingInALongerName", "alias=learjet\\panel", "jet\\panel", false, false},
        LineCase{"AliasFollowedByText", "alias=my plane\\panel.old", "my plane\\panel", false,
                 false},
        LineCase{"AliasWithoutAnythingBefore", "my plane\\panel", "my plane\\panel", false, false}),
    [](const ::testing::TestParamInfo<LineCase>& row) { return std::string(row.param.name); });

TEST_F(ReferenceSearchTest, SearchesLetTheWindowPaintAndTakeNoInputMeanwhile) {
    // Ten aircraft make 31 steps: 11 aircraft directories, 10 panel directories and 10 files. At
    // 30 ms each that is about 930 ms, so ten pumps mean roughly one for every three steps.
    for (int i = 0; i < 10; ++i) {
        drive.WriteFile(std::string(kAircraft) + "a" + std::to_string(i) + "\\panel\\panel.cfg",
                        "gauge00=abc!x\r\n");
    }
    // Each look at the clock finds 30 ms more: every directory and file takes that long.
    pump.step = std::chrono::milliseconds(30);
    transfers::ReferenceSearch& search = transfers.References();
    // None of these names occurs in the files, so no search can stop early at a hit and each has
    // to go through all ten aircraft.
    const std::vector<std::pair<const char*, std::function<void()>>> searches = {
        {"gauge search", [&] { Gauge("none"); }},
        {"alias users", [&] { search.FindAliasUsers(kAircraft, "panel", "Nobody"); }},
        {"batch of gauge searches", [&] {
             transfers::ReferenceSearch::Batch batch(search);
             Gauge("none");
             Gauge("other");
         }}};
    for (const auto& [name, run] : searches) {
        // The pump counts across all three searches, so each one is measured from its own start.
        const int before = pump.pumped;
        run();
        // Eleven aircraft directories, ten panel directories, ten files read.
        EXPECT_GE(pump.pumped - before, 10) << name;
        EXPECT_EQ(pump.pumpedWhileIdle, 0) << name;
    }
}

TEST_F(ReferenceSearchTest, ListsAircraftWithTheirInstalledMark) {
    drive.WriteFile("c:\\msfs\\aircraft\\b747\\panel\\panel.cfg", "alias=base\\panel\r\n");
    // The panel folder is not plainly named "panel" here, so the list shows the path below the
    // aircraft directory instead of the marked aircraft name.
    drive.WriteFile("c:\\msfs\\aircraft\\c172\\panel.alt\\panel.cfg", "alias=base\\panel\r\n");
    // Listed as "< my plane >": the name is shown in lower case with its underscore turned into a
    // blank.
    drive.WriteFile("c:\\msfs\\aircraft\\My_Plane\\Panel\\panel.cfg", "Alias=Base\\Panel\r\n");
    drive.WriteFile("c:\\msfs\\aircraft\\unused\\panel\\panel.cfg", "[Window00]\r\n");
    // Gone from the simulator, so listed without mark.
    drive.WriteFile("c:\\stowhold\\Jets\\Old One\\Panel\\panel.cfg", "alias=base\\panel\r\n");

    // Each search that finds a user shows one list, so these two calls fill shown[0] and shown[1]
    // in this order.
    ASSERT_TRUE(ListUsers("panel.cfg", "Base\\panel"));
    ASSERT_TRUE(ListUsers("panel.cfg", "base\\panel", "c:\\stowhold\\"));

    ASSERT_EQ(report.shown.size(), 2u);
    EXPECT_EQ(report.shown[0].caption, "panel used in ...");
    EXPECT_EQ(report.shown[0].lines,
              (std::vector<std::string>{"< b747 >", "c172\\panel.alt\\panel.cfg", "< my plane >"}));
    EXPECT_EQ(report.shown[1].lines, (std::vector<std::string>{"old one"}));
}

// "panel.cfg" and "sound.cfg" both have five letters before the dot, so cutting there leaves just
// the kind of file.
TEST_F(ReferenceSearchTest, CaptionTakesTheFileNamesFirstFiveCharacters) {
    drive.WriteFile("c:\\msfs\\aircraft\\b747\\sound\\sound.cfg", "alias=base\\sound\r\n");
    ASSERT_TRUE(ListUsers("sound.cfg", "base\\sound"));
    ASSERT_EQ(report.shown.size(), 1u);
    EXPECT_EQ(report.shown[0].caption, "sound used in ...");
    EXPECT_EQ(report.shown[0].lines, (std::vector<std::string>{"< b747 >"}));
}

// The package load's search group list is left as it was.
TEST_F(ReferenceSearchTest, ReturnsTheFilesItFoundInWalkOrder) {
    // Written before a's file, so the expected order, a before b, cannot come from the order of
    // creation.
    drive.WriteFile("c:\\msfs\\aircraft\\b\\panel\\panel.cfg", "gauge00=abc!x\r\n");
    drive.WriteFile("c:\\msfs\\aircraft\\a\\PANEL\\Panel.cfg", "gauge00=abc!x\r\n");
    // Has no gauge line and is still expected in the result: files.paths holds the files found by
    // name, not just those with a hit.
    drive.WriteFile("c:\\msfs\\aircraft\\panel.cfg", "[Window00]\r\n");
    // This list belongs to the package state. The search has to collect into a list of its own, or
    // the entry appended below would be lost or joined by others.
    store::FoundFileList& loadList = packages.State().foundFileList;
    loadList.Reset(packages.State().gMaxFiles);
    loadList.Append("c:\\stowhold\\jets\\pkg\\aircraft.cfg");

    const transfers::ReferenceResult result = Gauge("abc");
    EXPECT_TRUE(result.found);
    EXPECT_EQ(result.files.paths,
              (std::vector<std::string>{"c:\\msfs\\aircraft\\panel.cfg",
                                        "c:\\msfs\\aircraft\\a\\panel\\panel.cfg",
                                        "c:\\msfs\\aircraft\\b\\panel\\panel.cfg"}));
    EXPECT_EQ(result.files.pastLimit, 0);
    EXPECT_EQ(loadList.gFoundFiles.Filled().size(), 1u);
    EXPECT_EQ(loadList.gFoundFiles(1), "c:\\stowhold\\jets\\pkg\\aircraft.cfg");
    // With one entry the count is 2: it stands one past the last filled position, and positions
    // start at 1.
    EXPECT_EQ(loadList.gFoundCount, 2);
}

// Both files contain the key, so a second read could only come from going on after the answer was
// already known.
TEST_F(ReferenceSearchTest, AYesNoTestStopsReadingAtTheFirstHit) {
    drive.WriteFile("c:\\msfs\\aircraft\\a\\panel\\panel.cfg", "gauge00=abc!x\r\n");
    drive.WriteFile("c:\\msfs\\aircraft\\b\\panel\\panel.cfg", "gauge00=abc!x\r\n");
    EXPECT_TRUE(Gauge("abc").found);
    EXPECT_EQ(fs.Calls(testsupport::FaultyOperation::Read), 1);
}

TEST_F(ReferenceSearchTest, OwnsTheProgressBarOnlyWhenItFindsItHidden) {
    drive.WriteFile("c:\\msfs\\aircraft\\a\\panel\\panel.cfg", "[Window00]\r\n");
    drive.WriteFile("c:\\msfs\\aircraft\\b\\panel\\panel.cfg", "[Window00]\r\n");
    ui::ProgressBar& bar = mainForm.prbProgress;

    // The bar starts hidden, so the search shows it, runs it to its maximum and hides it again.
    Gauge("abc");
    EXPECT_FALSE(bar.Visible());
    EXPECT_EQ(bar.Max(), 3);
    EXPECT_EQ(bar.Value(), 3);

    // A visible bar belongs to someone else's operation. The values 9 and 4 differ from the 3 and
    // 3 left by the first search, so any write by the second would show.
    bar.SetVisible(true);
    bar.SetRange(0, 9);
    bar.SetValue(4);
    Gauge("abc");
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(bar.Max(), 9);
    EXPECT_EQ(bar.Value(), 4);
}

TEST_F(ReferenceSearchTest, ABatchWalksAndReadsOnceWithTheSameAnswers) {
    drive.WriteFile("c:\\msfs\\aircraft\\a\\panel\\panel.cfg", "gauge00=one!x\r\n");
    drive.WriteFile("c:\\msfs\\aircraft\\b\\panel\\panel.cfg", "gauge00=two!x\r\nbar=three\r\n");
    drive.WriteFile("c:\\msfs\\aircraft\\c\\panel\\panel.cfg", "gauge00=xfourx!x\r\n");
    // "three" is in a file but on a line without the gauge word, so it is not found. "four" is
    // found inside "xfourx", "five" is nowhere, and the empty key matches any gauge line.
    const std::vector<std::string> keys{"one", "two", "three", "four", "five", ""};

    std::vector<bool> single;
    for (const std::string& key : keys) {
        single.push_back(Gauge(key).found);
    }
    // Taken after the single searches, so the differences below count the batch alone.
    const int listings = fs.Calls(testsupport::FaultyOperation::List);
    const int reads = fs.Calls(testsupport::FaultyOperation::Read);

    std::vector<bool> batched;
    {
        // Walk and file contents are shared only while this object lives, hence the inner scope.
        transfers::ReferenceSearch::Batch batch(transfers.References());
        for (const std::string& key : keys) {
            batched.push_back(Gauge(key).found);
        }
    }
    EXPECT_EQ(batched, single);
    EXPECT_EQ(single, (std::vector<bool>{true, true, false, true, false, true}));
    // aircraft\ and a, b, c with their panel directories.
    EXPECT_EQ(fs.Calls(testsupport::FaultyOperation::List) - listings, 7);
    EXPECT_EQ(fs.Calls(testsupport::FaultyOperation::Read) - reads, 3);
}

TEST_F(ReferenceSearchTest, AliasUsersAreFoundUnderEitherFormOfTheNameInOneList) {
    drive.WriteFile("c:\\stowhold\\Jets\\Other\\Panel\\panel.cfg", "alias=other\\panel\r\n");
    drive.WriteFile("c:\\stowhold\\Jets\\Spaced\\Panel\\panel.cfg", "alias=My Plane\\panel\r\n");
    drive.WriteFile("c:\\stowhold\\Jets\\Under\\Panel\\panel.cfg", "alias=my_plane\\panel\r\n");
    drive.WriteFile("c:\\stowhold\\Jets\\Sounding\\Sound\\sound.cfg", "alias=My_Plane\\sound\r\n");

    // One call covers both spellings: "My Plane\panel" and "my_plane\panel" end up in the same
    // list.
    EXPECT_TRUE(transfers.References().FindAliasUsers("c:\\stowhold\\", "panel", "My Plane"));
    EXPECT_TRUE(transfers.References().FindAliasUsers("c:\\stowhold\\", "sound", "My Plane"));
    // "Plane" is only the tail of the alias name, with a blank or underscore before it, so it does
    // not match and no third list appears.
    EXPECT_FALSE(transfers.References().FindAliasUsers("c:\\stowhold\\", "panel", "Plane"));

    ASSERT_EQ(report.shown.size(), 2u);
    EXPECT_EQ(report.shown[0].caption, "panel used in ...");
    EXPECT_EQ(report.shown[0].lines, (std::vector<std::string>{"spaced", "under"}));
    EXPECT_EQ(report.shown[1].caption, "sound used in ...");
    EXPECT_EQ(report.shown[1].lines, (std::vector<std::string>{"sounding"}));
}

// The searches of an uninstall of "My Plane", installed as aircraft\my plane: both alias
// searches, its folder removed, then the gauge searches.
struct UninstallAnswers {
    bool panelUsed = false;
    bool soundUsed = false;
    // Asks about an aircraft no readable file refers to, so it can only be true because a file was
    // missed.
    bool otherPanelUsed = false;
    std::vector<std::pair<bool, bool>> gauges; // found, complete
    // The lines of each list shown, in the order the searches showed them.
    std::vector<std::vector<std::string>> listed;
    // Defaulting this also provides ==, which the comparison of two whole runs needs.
    auto operator<=>(const UninstallAnswers&) const = default;
};

class UninstallSearchesTest : public ReferenceSearchTest {
protected:
    void SetUp() override {
        drive.WriteFile("c:\\msfs\\aircraft\\my plane\\panel\\panel.cfg", "gauge00=mine!x\r\n");
        drive.WriteFile("c:\\msfs\\aircraft\\under\\panel\\panel.cfg",
                        "alias=my_plane\\panel\r\ngauge00=shared!x\r\n");
        drive.WriteFile("c:\\msfs\\aircraft\\spaced\\sound\\sound.cfg",
                        "alias=My Plane\\sound\r\n");
        // The only file with the "hidden" gauge is the one whose read fails, so that gauge must
        // come out as not found and not complete.
        drive.WriteFile("c:\\msfs\\aircraft\\broken\\panel\\panel.cfg", "gauge00=hidden!x\r\n");
        fs.FailOn(testsupport::FaultyOperation::Read,
                  "c:\\msfs\\aircraft\\broken\\panel\\panel.cfg");
    }

    // The order matters: alias searches while the folder still exists, then its removal, then the
    // gauge searches. Otherwise the package's own panel would count as a user of its gauges.
    UninstallAnswers Uninstall() {
        transfers::ReferenceSearch& search = transfers.References();
        UninstallAnswers answers;
        // Expected once, though two panel searches run. "My Plane" has a certain user in under, so
        // only the search for "Other" has to warn.
        prompter.ExpectMessage("Not every panel.cfg below c:\\msfs\\aircraft\\ could be read, so "
                               "the panel in this package may be used (via alias) by an aircraft "
                               "that is not shown.",
                               ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        answers.panelUsed = search.FindAliasUsers(kAircraft, "panel", "My Plane");
        answers.soundUsed = search.FindAliasUsers(kAircraft, "sound", "My Plane");
        answers.otherPanelUsed = search.FindAliasUsers(kAircraft, "panel", "Other");
        prompter.VerifyDone();
        std::filesystem::remove_all(drive.HostPath("c:\\msfs\\aircraft\\my plane"));
        // A batch has already read the removed folder, so it must be told to drop it, or "mine"
        // would still be found. The path's letter case differs from the folder on the drive, and
        // it must match all the same.
        search.ForgetRemovedDirectory("c:\\msfs\\aircraft\\My Plane\\");
        for (const char* key : {"mine", "shared", "hidden", "none"}) {
            const transfers::ReferenceResult result = Gauge(key);
            answers.gauges.emplace_back(result.found, result.complete);
        }
        for (const Shown& shown : report.shown) {
            answers.listed.push_back(shown.lines);
        }
        // Lets the next run in the same test collect only its own lists.
        report.shown.clear();
        return answers;
    }
};

TEST_F(UninstallSearchesTest, OneWalkGivesTheAnswersOfSeparateWalks) {
    const int listingsBefore = fs.Calls(testsupport::FaultyOperation::List);
    const UninstallAnswers separate = Uninstall();
    const int separateListings = fs.Calls(testsupport::FaultyOperation::List) - listingsBefore;
    // The first run deleted this folder, so it is put back to give the second run the same start.
    drive.WriteFile("c:\\msfs\\aircraft\\my plane\\panel\\panel.cfg", "gauge00=mine!x\r\n");

    const int listings = fs.Calls(testsupport::FaultyOperation::List);
    const int reads = fs.Calls(testsupport::FaultyOperation::Read);
    UninstallAnswers shared;
    {
        // Both file names are given up front because the one walk has to serve the panel and the
        // sound searches.
        transfers::ReferenceSearch::Batch batch(transfers.References(), {"panel.cfg", "sound.cfg"});
        shared = Uninstall();
    }
    EXPECT_EQ(shared, separate);
    EXPECT_TRUE(separate.panelUsed);
    EXPECT_TRUE(separate.soundUsed);
    EXPECT_TRUE(separate.otherPanelUsed); // broken's panel.cfg could not be read
    // The package's own panel is gone: its gauge is unused, but not certainly.
    EXPECT_EQ(separate.gauges, (std::vector<std::pair<bool, bool>>{
                                   {false, false}, {true, false}, {false, false}, {false, false}}));
    EXPECT_EQ(separate.listed,
              (std::vector<std::vector<std::string>>{{"< under >"}, {"< spaced >"}}));
    // One walk: aircraft\, its four aircraft folders and their four panel or sound folders;
    // and aircraft\ once more for the installed mark of each of the two listed lines.
    EXPECT_EQ(fs.Calls(testsupport::FaultyOperation::List) - listings, 9 + 2);
    // Confirms that the separate run really walked more often, so the shared count shows a saving.
    EXPECT_GT(separateListings, 9 + 2);
    // Each file read once, the one that fails too.
    EXPECT_EQ(fs.Calls(testsupport::FaultyOperation::Read) - reads, 4);
}

// Three ways for a search to miss a file. ObstacleName uses the values as indexes, so its names
// must keep this order.
enum class Obstacle { UnreadablePanel, UnlistableDirectory, FileLimit };

class IncompleteSearchTest : public ReferenceSearchTest,
                             public ::testing::WithParamInterface<Obstacle> {
protected:
    // Keeps the search from reading b's or c's panel.cfg.
    void MakeIncomplete() {
        switch (GetParam()) {
        case Obstacle::UnreadablePanel:
            fs.FailOn(testsupport::FaultyOperation::Read,
                      "c:\\msfs\\aircraft\\b\\panel\\panel.cfg");
            break;
        case Obstacle::UnlistableDirectory:
            fs.FailOn(testsupport::FaultyOperation::List, "c:\\msfs\\aircraft\\c\\panel\\");
            break;
        case Obstacle::FileLimit:
            // Room for two files: a's and b's fit, and c's is the third.
            packages.State().gMaxFiles = 2;
            break;
        }
    }
};

TEST_P(IncompleteSearchTest, AnUnusedAnswerIsIncompleteWhileAHitStaysCertain) {
    drive.WriteFile("c:\\msfs\\aircraft\\a\\panel\\panel.cfg", "gauge00=abc!x\r\n");
    drive.WriteFile("c:\\msfs\\aircraft\\b\\panel\\panel.cfg", "[Window00]\r\n");
    drive.WriteFile("c:\\msfs\\aircraft\\c\\panel\\panel.cfg", "[Window00]\r\n");
    MakeIncomplete();
    // No file contains "def", but one was missed, so "not found" is only what could be seen. The
    // hit for "abc" in a's file needs no other file to be true.
    const transfers::ReferenceResult unused = Gauge("def");
    EXPECT_FALSE(unused.found);
    EXPECT_FALSE(unused.complete);
    EXPECT_TRUE(Gauge("abc").found);
    // Nothing is listed from a file it could not read.
    EXPECT_FALSE(ListUsers("panel.cfg", "x\\panel"));
}

TEST_P(IncompleteSearchTest, AnAliasSearchThatMissedAFileCountsAsUsedAndSaysSo) {
    drive.WriteFile("c:\\msfs\\aircraft\\a\\panel\\panel.cfg", "alias=other\\panel\r\n");
    drive.WriteFile("c:\\msfs\\aircraft\\b\\panel\\panel.cfg", "[Window00]\r\n");
    drive.WriteFile("c:\\msfs\\aircraft\\c\\panel\\panel.cfg", "[Window00]\r\n");
    MakeIncomplete();
    prompter.ExpectMessage("Not every panel.cfg below c:\\msfs\\aircraft\\ could be read, so the "
                           "panel in this package may be used (via alias) by an aircraft that is "
                           "not shown.",
                           ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    // Without a visible user the answer is still true, so that a caller does not take the panel
    // for unused. The message replaces the list, as there is no aircraft to name.
    EXPECT_TRUE(transfers.References().FindAliasUsers(kAircraft, "panel", "My Plane"));
    prompter.VerifyDone();
    EXPECT_TRUE(report.shown.empty());
    // A user that was found is certain: nothing more to say.
    EXPECT_TRUE(transfers.References().FindAliasUsers(kAircraft, "panel", "Other"));
    ASSERT_EQ(report.shown.size(), 1u);
    EXPECT_EQ(report.shown[0].lines, std::vector<std::string>{"< a >"});
}

std::string ObstacleName(const ::testing::TestParamInfo<Obstacle>& info) {
    constexpr std::array kNames{"UnreadablePanel", "UnlistableDirectory", "FileLimit"};
    // Using at() makes an obstacle added without a name throw instead of reading past the array.
    return kNames.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Obstacles, IncompleteSearchTest,
                         ::testing::Values(Obstacle::UnreadablePanel, Obstacle::UnlistableDirectory,
                                           Obstacle::FileLimit),
                         ObstacleName);

} // namespace
} // namespace transferstest
