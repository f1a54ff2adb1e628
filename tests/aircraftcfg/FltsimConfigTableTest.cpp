/*
 * Tests the line-level work behind the configuration picker on plain vectors of lines, without
 * files or windows. BuildFltsimConfigTable turns the lines into rows, and ConfigListItem formats a
 * row as the picker shows it. ReduceToConfig keeps one configuration and renames it fltsim.0,
 * while WithDefaultFolderKeys keeps all sections and only strips the values of the folder keys.
 */
#include "aircraftcfg/FltsimConfigTable.h"

#include <gtest/gtest.h>

namespace aircraftcfgtest {
namespace {

using aircraftcfg::BuildFltsimConfigTable;
using aircraftcfg::ReduceToConfig;
using aircraftcfg::WithDefaultFolderKeys;
using Lines = std::vector<std::string>;

// Goes through both the table and the item format, so a listing case checks the two together.
std::vector<std::string> Items(const Lines& lines) {
    std::vector<std::string> items;
    for (const auto& config : BuildFltsimConfigTable(lines)) {
        items.push_back(aircraftcfg::ConfigListItem(config));
    }
    return items;
}

struct TableCase {
    const char* name;
    Lines lines;
    std::vector<std::string> items;
};

class ConfigTableListing : public ::testing::TestWithParam<TableCase> {};

TEST_P(ConfigTableListing, ListsTheTitledSectionsInFileOrder) {
    EXPECT_EQ(Items(GetParam().lines), GetParam().items);
}

// A title that is present but empty drops its section, while a missing title line keeps it, and
// the item then starts with the two separating blanks. In OtherHeadersOpenNoRow, [fltsim] has no
// number, [myfltsim.2] does not start with fltsim and [fltsim.3 is never closed.
INSTANTIATE_TEST_SUITE_P(
    Sections, ConfigTableListing,
    ::testing::Values(
        TableCase{"TwoTitled",
                  {"[General]", "[fltsim.0]", "title=A", "[FLTSIM.1]", "Title=  B  "},
                  {"A  (fltsim.0)", "B  (FLTSIM.1)"}},
        TableCase{"EmptyTitleDropsTheSection",
                  {"[fltsim.0]", "title=", "model=x", "[fltsim.1]", "title=B"},
                  {"B  (fltsim.1)"}},
        TableCase{"NoTitleLineIsListedWithAnEmptyTitle",
                  {"[fltsim.0]", "model=x", "[fltsim.1]", "title=B"},
                  {"  (fltsim.0)", "B  (fltsim.1)"}},
        TableCase{"OtherHeadersOpenNoRow",
                  {"title=before", "[fltsim]", "title=X", "[myfltsim.2]", "[fltsim.3", "title=Y"},
                  {}},
        TableCase{"TheNameEndsAtTheFirstBracket", {"[fltsim.7]]x", "title=Z"}, {"Z  (fltsim.7)"}},
        TableCase{"TabsAndBlanksAroundKeysAndHeaders",
                  {"\t[fltsim.0]", "\ttitle\t= A\t", " \t[fltsim.1]", "TITLE = B"},
                  {"A  (fltsim.0)", "B  (fltsim.1)"}},
        TableCase{"ATabbedEmptyTitleDropsTheSection",
                  {"[fltsim.0]", "title\t=\t", "[fltsim.1]", "title=B"},
                  {"B  (fltsim.1)"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ConfigTable, FolderKeysAreTrimmedLaterOnesWinAndTheyCrossOtherHeaders) {
    // Only a numbered fltsim header ends a row, so the keys after [General] still count for
    // fltsim.0. The last section is dropped for its empty title, and its texture=ignored must not
    // reach the first row.
    const auto table = BuildFltsimConfigTable(
        Lines{"[fltsim.0]", "title=A", "model= m1 ", "model=m2", "[General]", "texture=t",
              "panel=\\fs\\p", "sound=s", "[fltsim.1]", "title=", "texture=ignored"});
    // Has to stop the test on failure, as the lines below index the first row.
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].model, "m2");
    EXPECT_EQ(table[0].texture, "t");
    EXPECT_EQ(table[0].panel, "\\fs\\p");
    EXPECT_EQ(table[0].sound, "s");
}

TEST(ConfigTable, FolderKeysWithTabsAroundThemAreReadAndTrimmedOfTabs) {
    const auto table = BuildFltsimConfigTable(
        Lines{"[fltsim.0]", "title=A", "texture\t= hires\t", "\tmodel =\tm", "sound_x=no"});
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].texture, "hires");
    EXPECT_EQ(table[0].model, "m");
    // sound_x= is a different key, so the field stays empty.
    EXPECT_EQ(table[0].sound, "");
}

// Lines written unchanged keep their tabs; rewritten folder keys and headers take the bare
// form.
TEST(ConfigReduce, TabbedLinesAreKeptAsTheyStandAndTabbedFolderKeysBecomeBare) {
    const Lines lines{"\t// note", "[fltsim.0]", "\ttitle\t= A", "\ttexture\t= a", "\t[fltsim.1]",
                      "title=B",   "texture=b",  "[General]",    "\tatc_type=X"};
    EXPECT_EQ(ReduceToConfig(lines, "fltsim.0"), (Lines{"\t// note", "[fltsim.0]", "\ttitle\t= A",
                                                        "texture=", "[General]", "\tatc_type=X"}));
    // Here the tabbed header is the chosen one and is written anew as [fltsim.0]; in the defaults
    // below the same header keeps its tab.
    EXPECT_EQ(ReduceToConfig(lines, "fltsim.1"), (Lines{"\t// note", "[fltsim.0]", "title=B",
                                                        "texture=", "[General]", "\tatc_type=X"}));
    EXPECT_EQ(WithDefaultFolderKeys(lines),
              (Lines{"\t// note", "[fltsim.0]", "\ttitle\t= A", "texture=", "\t[fltsim.1]",
                     "title=B", "texture=", "[General]", "\tatc_type=X"}));
}

TEST(ConfigReduce, KeepsTheChosenSectionAsFltsim0AndEverySectionWithoutFltsim) {
    const Lines lines{"// header",  "[General]", "performance=x", "[fltsim.0]", "title=A",
                      "model=a",    "texture=1", "[fltsim.1]",    "title=B",    "Model=b",
                      "panel=b",    "atc_id=N1", "[fltsim.2]",    "title=C",    "[fltsim]",
                      "title=gone", "[Views]",   "texture=v"};
    // Headers with fltsim in them go unless chosen, the unnumbered [fltsim] included. [Views] is
    // kept, but its texture=v turns bare like any folder key.
    EXPECT_EQ(ReduceToConfig(lines, "fltsim.1"),
              (Lines{"// header", "[General]", "performance=x", "[fltsim.0]", "title=B",
                     "model=", "panel=", "atc_id=N1", "[Views]", "texture="}));
}

TEST(ConfigReduce, SectionNamesCompareExactlyAndTwinsAreBothKept) {
    const Lines lines{"[fltsim.1]", "title=A", "[FLTSIM.1]", "title=B", "[fltsim.1]", "title=C"};
    // [FLTSIM.1] differs in case and is dropped; both exact matches are renamed, so the result has
    // two [fltsim.0] headers.
    EXPECT_EQ(ReduceToConfig(lines, "fltsim.1"),
              (Lines{"[fltsim.0]", "title=A", "[fltsim.0]", "title=C"}));
}

TEST(ConfigDefaults, OnlyTheFolderKeysBecomeBare) {
    const Lines lines{"[fltsim.0]", "title=A", "Model=abc",  "texture=1",
                      "SOUND=x",    "panel=",  "models=keep"};
    EXPECT_EQ(
        WithDefaultFolderKeys(lines),
        (Lines{"[fltsim.0]", "title=A", "model=", "texture=", "sound=", "panel=", "models=keep"}));
    // A second pass changes nothing, so a file that already has bare keys compares equal and needs
    // no write.
    EXPECT_EQ(WithDefaultFolderKeys(WithDefaultFolderKeys(lines)), WithDefaultFolderKeys(lines));
}

} // namespace
} // namespace aircraftcfgtest
