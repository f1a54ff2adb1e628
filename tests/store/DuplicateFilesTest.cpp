/*
 * Checks what loading does when a package holds the same file name in two folders. A stored
 * package ends the program with a message and keeps its files, while staging is cleaned up:
 * repeats are deleted, numbered, or put to the user. The staging rules run as a table, whose rows
 * give files, an optional answer and the expected column and disk content. Files and expected
 * questions must be set up before the load, because loading changes the disk.
 */
#include "store/GeneralDate.h"
#include "tests/store/PackageLoadFixture.h"

namespace storetest {
namespace {

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;

class DuplicateFilesTest : public PackageLoadFixture {
protected:
    // Builds the expected text from the real length and time of both files, so they must exist and
    // have their final times when this is called. After the load one of them may be deleted. The
    // order of the arguments matters: Yes keeps the first file, No the second.
    std::string QuestionFor(const std::string& first, const std::string& second) {
        auto& fs = drive.Fs();
        const auto facts = [&fs](const std::string& path) {
            return "  (Size: " + std::to_string(fs.FileLength(path)) +
                   " Date: " + store::GeneralDateText(fs.GetModifiedTime(path)) + ")";
        };
        return "A duplicate filename condition has occurred.\r\n\r\nShould I use this "
               "file:\r\n\r\n" +
               first + facts(first) + "\r\n\r\nInstead of this file? :\r\n\r\n" + second +
               facts(second);
    }
};

TEST_F(DuplicateFilesTest, AStoredPackageWithOneNameTwiceStopsTheProgramAndTouchesNothing) {
    const std::string dir = "c:\\stowhold\\jets\\plane\\";
    WriteSized(dir + "texture\\a.bmp", 10);
    WriteSized(dir + "panel\\a.bmp", 20);
    // The panel path is named first although the texture file was written first.
    prompter.ExpectMessage(
        "Your Stowhold directory location seems to be invalid as a duplicate filename condition "
        "occurred while loading components for a package:\r\n\r\n"
        "c:\\stowhold\\jets\\plane\\panel\\a.bmp\r\n\r\n"
        "c:\\stowhold\\jets\\plane\\texture\\a.bmp\r\n\r\n"
        "This is a dangerous situation.  Stowhold Manager will now stop.  Please restart Stowhold "
        "Manager and double check the Stowhold location.",
        MsgButtons::OK, MsgIcon::Critical);

    // The end of the program shows up as an exception here, so the checks below can still look at
    // the untouched files.
    EXPECT_THROW(rig.LoadStowhold(dir), ui::ProgramEnded);

    EXPECT_EQ(rig.mainWindow.endProgramCalls, 1);
    EXPECT_EQ(drive.ReadFile(dir + "texture\\a.bmp").size(), 10u);
    EXPECT_EQ(drive.ReadFile(dir + "panel\\a.bmp").size(), 20u);
}

// One row: the files (with lengths and times), the question's answer when one is asked, and
// what stays on disk and in the column.
struct DuplicateCase {
    // Becomes part of the test's name, so it must be unique and consist of letters and digits.
    const char* name;
    std::vector<std::tuple<std::string, std::size_t, int>> files; // path, length, time
    int kind;
    std::optional<MsgAnswer> answer; // the question is asked about the first two files
    // Compared in order, and these paths must also exist on disk.
    std::vector<std::string> column;
    // Paths that must no longer exist, whether the file was deleted or got a number.
    std::vector<std::string> gone;
};

// The parameter comes from WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would add a second such base.
class DuplicateRulesTest : public DuplicateFilesTest,
                           public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicateRulesTest, KeepsOneFileOrNumbersTheRepeats) {
    const DuplicateCase& c = GetParam();
    for (const auto& [path, length, time] : c.files) {
        WriteSized(path, length);
        SetTime(path, time);
    }
    // Runs after the loop, since the question quotes the lengths and times just set. Rows without
    // an answer are those settled without asking.
    if (c.answer) {
        prompter.ExpectMessage(QuestionFor(std::get<0>(c.files[0]), std::get<0>(c.files[1])),
                               MsgButtons::YesNo, MsgIcon::None, *c.answer);
    }

    rig.LoadStaging();

    EXPECT_EQ(rig.Column(c.kind), c.column);
    for (const std::string& path : c.column) {
        EXPECT_TRUE(drive.Fs().IsFile(path)) << path;
    }
    for (const std::string& path : c.gone) {
        EXPECT_FALSE(drive.Fs().Exists(path)) << path;
    }
    // Makes sure that an expected question was really asked, which the files alone might not show.
    prompter.VerifyDone();
}

// The letters set the order of files with equal names: the one below a comes before b, and x
// before y before z. That decides which file is the first of a pair.
const std::string kX = "c:\\staging\\x\\";
const std::string kY = "c:\\staging\\y\\";
const std::string kZ = "c:\\staging\\z\\";
const std::string kA = "c:\\staging\\a\\";
const std::string kB = "c:\\staging\\b\\";

// Equal length and date delete the second file unasked. Other documents are numbered within their
// own folder: the second readme.txt becomes readme(1).txt, or readme(2).txt where (1) is taken.
// Between cfg files of 60 and 5000 bytes the short one goes, in either order; 70 bytes is no
// longer short and 1000 not yet long, so those rows ask, as do waves of different length. With
// index.html the lengths are equal and just the times differ, which is enough for a number.
INSTANTIATE_TEST_SUITE_P(
    Staging, DuplicateRulesTest,
    ::testing::Values(DuplicateCase{"DocumentsOfOtherLengthsAreNumbered",
                                    {{kX + "readme.txt", 100, 0},
                                     {kY + "readme.txt", 200, 0},
                                     {kZ + "readme.txt", 300, 0}},
                                    store::kDocumentation,
                                    std::nullopt,
                                    {kX + "readme.txt", kY + "readme(1).txt", kZ + "readme(2).txt"},
                                    {kY + "readme.txt", kZ + "readme.txt"}},
                      DuplicateCase{"EqualLengthAndDateKeepTheFirst",
                                    {{kX + "readme.txt", 100, 5}, {kY + "readme.txt", 100, 5}},
                                    store::kDocumentation,
                                    std::nullopt,
                                    {kX + "readme.txt"},
                                    {kY + "readme.txt"}},
                      DuplicateCase{"AShortCfgGivesWayToALongOne",
                                    {{kA + "panel.cfg", 60, 0}, {kB + "panel.cfg", 5000, 0}},
                                    store::kPanel,
                                    std::nullopt,
                                    {kB + "panel.cfg"},
                                    {kA + "panel.cfg"}},
                      DuplicateCase{"ALongCfgStaysBeforeAShortOne",
                                    {{kA + "panel.cfg", 5000, 0}, {kB + "panel.cfg", 60, 0}},
                                    store::kPanel,
                                    std::nullopt,
                                    {kA + "panel.cfg"},
                                    {kB + "panel.cfg"}},
                      DuplicateCase{"SeventyBytesIsNotShort",
                                    {{kA + "panel.cfg", 70, 0}, {kB + "panel.cfg", 5000, 0}},
                                    store::kPanel,
                                    MsgAnswer::Yes,
                                    {kA + "panel.cfg"},
                                    {kB + "panel.cfg"}},
                      DuplicateCase{"AThousandBytesIsNotLong",
                                    {{kA + "panel.cfg", 60, 0}, {kB + "panel.cfg", 1000, 0}},
                                    store::kPanel,
                                    MsgAnswer::No,
                                    {kB + "panel.cfg"},
                                    {kA + "panel.cfg"}},
                      DuplicateCase{"YesKeepsTheFirstWave",
                                    {{kA + "engine.wav", 10, 0}, {kB + "engine.wav", 20, 0}},
                                    store::kSound,
                                    MsgAnswer::Yes,
                                    {kA + "engine.wav"},
                                    {kB + "engine.wav"}},
                      DuplicateCase{"NoKeepsTheSecondWave",
                                    {{kA + "engine.wav", 10, 0}, {kB + "engine.wav", 20, 0}},
                                    store::kSound,
                                    MsgAnswer::No,
                                    {kB + "engine.wav"},
                                    {kA + "engine.wav"}},
                      DuplicateCase{"HtmlPagesOfOtherDatesAreNumbered",
                                    {{kA + "index.html", 10, 0}, {kB + "index.html", 10, 60}},
                                    store::kDocumentation,
                                    std::nullopt,
                                    {kA + "index.html", kB + "index(1).html"},
                                    {kB + "index.html"}},
                      DuplicateCase{"ATakenNumberedNameGivesWayToTheNextFreeNumber",
                                    {{kX + "readme.txt", 100, 0},
                                     {kY + "readme.txt", 200, 0},
                                     {kY + "readme(1).txt", 300, 0}},
                                    store::kDocumentation,
                                    std::nullopt,
                                    {kY + "readme(1).txt", kX + "readme.txt", kY + "readme(2).txt"},
                                    {kY + "readme.txt"}}),
    [](const ::testing::TestParamInfo<DuplicateCase>& row) { return std::string(row.param.name); });

TEST_F(DuplicateFilesTest, ThreeOfOneNameAreComparedFromTheLastPairBackwards) {
    WriteSized(kA + "engine.wav", 10);
    WriteSized(kB + "engine.wav", 20);
    WriteSized(kZ + "engine.wav", 20);
    // Gives b and z the same date as well as the same length, so that they count as equal.
    SetTime(kB + "engine.wav", 0);
    SetTime(kZ + "engine.wav", 0);
    // b and z are equal: z goes unasked; then a against the kept b.
    prompter.ExpectMessage(QuestionFor(kA + "engine.wav", kB + "engine.wav"), MsgButtons::YesNo,
                           MsgIcon::None, MsgAnswer::No);

    rig.LoadStaging();

    EXPECT_EQ(rig.Column(store::kSound), std::vector<std::string>{kB + "engine.wav"});
    EXPECT_FALSE(drive.Fs().Exists(kA + "engine.wav"));
    EXPECT_FALSE(drive.Fs().Exists(kZ + "engine.wav"));
    // The display shows the bare file name, once, while the column holds the whole path.
    EXPECT_EQ(rig.display.lists[store::kSound], std::vector<std::string>{"engine.wav"});
}

TEST_F(DuplicateFilesTest, TheQuestionShowsPathsSizesAndDates) {
    // Fixes the wording with literal dates. This matters because QuestionFor calls GeneralDateText
    // itself and would not notice a wrong date format.
    EXPECT_EQ(store::DuplicateQuestion("c:\\s\\a\\x.wav", 10, "12/19/2026 3:04:05 AM",
                                       "c:\\s\\b\\x.wav", 20, "1/2/2027 12:00:00 PM"),
              "A duplicate filename condition has occurred.\r\n\r\nShould I use this file:\r\n\r\n"
              "c:\\s\\a\\x.wav  (Size: 10 Date: 12/19/2026 3:04:05 AM)\r\n\r\n"
              "Instead of this file? :\r\n\r\n"
              "c:\\s\\b\\x.wav  (Size: 20 Date: 1/2/2027 12:00:00 PM)");
    using namespace std::chrono;
    // Hour 15 becomes 3 PM and midnight 12 AM. Month, day and hour have no leading zero, minutes
    // and seconds have two digits.
    EXPECT_EQ(store::GeneralDateText(sys_days{year{2026} / December / 19} + hours(15) + minutes(4) +
                                     seconds(5)),
              "12/19/2026 3:04:05 PM");
    EXPECT_EQ(store::GeneralDateText(sys_days{year{2027} / January / 2}), "1/2/2027 12:00:00 AM");
}

TEST_F(DuplicateFilesTest, ASecondLoadFindsNoDuplicateAnyMore) {
    WriteSized(kX + "readme.txt", 100);
    WriteSized(kY + "readme.txt", 200);
    rig.LoadStaging();
    // The first load renamed the second file to readme(1).txt, so the names now differ and both
    // files stay.
    rig.LoadStaging();
    // The numbered file comes first here, because a parenthesis sorts before a dot. Right after
    // the renaming load it still stands behind readme.txt, as the row
    // DocumentsOfOtherLengthsAreNumbered shows.
    EXPECT_EQ(rig.Column(store::kDocumentation),
              (std::vector<std::string>{kY + "readme(1).txt", kX + "readme.txt"}));
}

} // namespace
} // namespace storetest
