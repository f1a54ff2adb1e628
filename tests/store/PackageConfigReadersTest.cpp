/*
 * Runs the panel, sound and aircraft configuration readers on files written to a temporary drive
 * and checks what they leave in a shared ReaderState. The fixture owns drive, state and readers.
 * The parameterised suites feed it one table row per run, while the plain tests cover sequences: a
 * second panel file, a full list, a failing read, a reset. State carries over between reads within
 * a test, so the order of the reads is part of what is checked. The last suite asks whether a wave
 * file's base name occurs in the first sound.cfg of a column of paths.
 */
#include "store/PackageConfigReaders.h"

#include "platform/FileError.h"
#include "store/ReaderState.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDrive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace storetest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Names each case of a table after its name field.
struct CaseName {
    // A template, so that one struct serves all four tables. GoogleTest needs these names to be
    // unique within a suite and free of blanks and punctuation, which limits what a name field may
    // hold.
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& caseInfo) const {
        return caseInfo.param.name;
    }
};

class PackageConfigReadersTest : public ::testing::Test {
protected:
    PackageConfigReadersTest() { state.Reset(store::kDefaultMaxFiles); }

    std::vector<std::string> Bitmaps() const {
        const auto filled = state.gPanelBitmaps.Filled();
        return {filled.begin(), filled.end()};
    }
    // Entries count from 1, and the last one is gCfgLineCount itself. A count of 0 gives an empty
    // vector.
    std::vector<std::string> CfgLines() const {
        std::vector<std::string> lines;
        for (int i = 1; i <= state.gCfgLineCount; ++i) {
            lines.push_back(state.gCfgLines(i));
        }
        return lines;
    }

    // The order of these members matters: readers is built from drive and state, so both must be
    // declared before it.
    testsupport::TempDrive drive;
    store::ReaderState state;
    store::PackageConfigReaders readers{drive.Fs(), state};
};

struct AliasCase {
    const char* name;
    const char* contents;
    // An empty string here means that no alias is expected to be stored.
    const char* alias;

    // GoogleTest finds this through the argument's type; without it a failing case would be
    // printed as raw bytes.
    friend void PrintTo(const AliasCase& c, std::ostream* os) { *os << c.name; }
};

class PanelAliasTest : public PackageConfigReadersTest,
                       public ::testing::WithParamInterface<AliasCase> {};

// The same contents go through both readers, so a row holds only if panel.cfg and sound.cfg treat
// alias lines alike.
TEST_P(PanelAliasTest, TakesTheFirstAliasLineInLowerCase) {
    drive.WriteFile("c:\\pkg\\panel\\panel.cfg", GetParam().contents);
    readers.ReadPanelCfg("c:\\pkg\\panel\\panel.cfg");
    EXPECT_EQ(state.gPanelAlias, GetParam().alias);

    drive.WriteFile("c:\\pkg\\sound\\sound.cfg", GetParam().contents);
    readers.ReadSoundCfg("c:\\pkg\\sound\\sound.cfg");
    EXPECT_EQ(state.gSoundAlias, GetParam().alias);
}

// Blanks and tabs around the key are ignored, but the value stays as it stands after the equals
// sign: "Alias\t= a\panel\t" gives " a\panel\t". An empty value doesn't count as found, so a later
// alias line can still supply one. CR alone ends a line just as LF does. Bytes that aren't valid
// UTF-8 are read as Windows-1252: C0 is a capital A with grave, its lower-case form is U+00E0, and
// that is stored in UTF-8 as C3 A0.
INSTANTIATE_TEST_SUITE_P(
    Lines, PanelAliasTest,
    ::testing::Values(
        AliasCase{"LeadingBlanksUpperCaseTrailingBlank", "  ALIAS=Other_Plane\\Panel \r\n",
                  "other_plane\\panel "},
        AliasCase{"FirstAliasWins", "alias=first\\panel\r\nalias=second\\panel\r\n",
                  "first\\panel"},
        AliasCase{"AfterOtherLines", "// Alias form\r\n[fltsim]\r\nalias=a\\panel\r\n", "a\\panel"},
        AliasCase{"EmptyAliasLeavesRoomForALaterOne", "alias=\r\nalias=b\\panel\r\n", "b\\panel"},
        AliasCase{"TabBeforeTheKey", "\t alias=a\\panel\r\n", "a\\panel"},
        AliasCase{"BlankBeforeEquals", "alias =a\\panel\r\n", "a\\panel"},
        AliasCase{"TabBeforeEqualsValueUntrimmed", "Alias\t= a\\panel\t\r\n", " a\\panel\t"},
        AliasCase{"AnotherKeyBeginningLikeIt", "alias_x=a\\panel\r\n", ""},
        AliasCase{"KeyOnlyAtLineStart", "x alias=a\\panel\r\n", ""},
        AliasCase{"LfAndCrLineEnds", "[a]\nalias=lf\\panel\rx\r\n", "lf\\panel"},
        AliasCase{"LastLineWithoutEnding", "[a]\r\nalias=end\\panel", "end\\panel"},
        AliasCase{"InvalidUtf8ReadAsWindows1252", "alias=\xC0x\\panel\r\n", "\xC3\xA0x\\panel"},
        AliasCase{"EmptyFile", "", ""}),
    CaseName());

TEST_F(PackageConfigReadersTest, OldPanelCfgNeverChangesTheAliasButAddsItsBitmaps) {
    drive.WriteFile("c:\\pkg\\panel\\panel.cfg", "alias=mine\\panel\r\n");
    drive.WriteFile("c:\\pkg\\panel\\oldpanel.cfg", "alias=old\\panel\r\nfile=old.bmp\r\n");
    readers.ReadPanelCfg("c:\\pkg\\panel\\panel.cfg");
    readers.ReadPanelCfg("c:\\pkg\\panel\\oldpanel.cfg");
    EXPECT_EQ(state.gPanelAlias, "mine\\panel");
    EXPECT_THAT(Bitmaps(), ElementsAre("old.bmp"));

    // With the alias emptied, a reader that merely kept an existing value would now store
    // old\panel. The empty result shows that the alias line of oldpanel.cfg is ignored altogether.
    state.gPanelAlias.clear();
    readers.ReadPanelCfg("c:\\pkg\\panel\\oldpanel.cfg");
    EXPECT_EQ(state.gPanelAlias, "");
}

// The second file has no alias line, so the empty result can only come from the reader clearing
// the alias at the start of each panel.cfg.
TEST_F(PackageConfigReadersTest, LaterPanelCfgStartsAfreshSoTheLastOneReadDecides) {
    drive.WriteFile("c:\\pkg\\a\\panel.cfg", "alias=a\\panel\r\n");
    drive.WriteFile("c:\\pkg\\b\\panel.cfg", "[window00]\r\n");
    readers.ReadPanelCfg("c:\\pkg\\a\\panel.cfg");
    readers.ReadPanelCfg("c:\\pkg\\b\\panel.cfg");
    EXPECT_EQ(state.gPanelAlias, "");
}

TEST_F(PackageConfigReadersTest, OldSoundCfgChangesNothingAndIsNotRead) {
    drive.WriteFile("c:\\pkg\\sound\\sound.cfg", "alias=mine\\sound\r\n");
    readers.ReadSoundCfg("c:\\pkg\\sound\\sound.cfg");
    drive.WriteFile("c:\\pkg\\sound\\oldsound.cfg", "alias=old\\sound\r\n");
    readers.ReadSoundCfg("c:\\pkg\\sound\\oldsound.cfg");
    EXPECT_EQ(state.gSoundAlias, "mine\\sound");
    // This path doesn't exist, yet nothing is thrown: the file name is judged before the file is
    // opened.
    EXPECT_NO_THROW(readers.ReadSoundCfg("c:\\pkg\\missing\\oldsound.cfg"));
    EXPECT_EQ(state.gSoundAlias, "mine\\sound");
}

struct BitmapCase {
    const char* name;
    // Holds the line without its ending, which the test appends.
    const char* line;
    std::vector<std::string> bitmaps;

    friend void PrintTo(const BitmapCase& c, std::ostream* os) { *os << c.name; }
};

class PanelBitmapTest : public PackageConfigReadersTest,
                        public ::testing::WithParamInterface<BitmapCase> {};

// The path up to the first .bmp is cut after each backslash, working from the right back to the
// equals sign, and each piece becomes an entry. The shortest form therefore comes first.
TEST_P(PanelBitmapTest, CollectsEveryTrailingFormOfTheFirstBitmap) {
    drive.WriteFile("c:\\pkg\\panel\\panel.cfg", std::string(GetParam().line) + "\r\n");
    readers.ReadPanelCfg("c:\\pkg\\panel\\panel.cfg");
    EXPECT_THAT(Bitmaps(), ElementsAreArray(GetParam().bitmaps));
}

// The text ends at the p of the first .bmp, so "sub\b.bmp.bak" still gives b.bmp and sub\b.bmp,
// and z.bmp in "a=x.bmp,y=z.bmp" is lost. A line with neither an equals sign nor a backslash
// stores nothing, even if it names a bitmap.
INSTANTIATE_TEST_SUITE_P(
    Lines, PanelBitmapTest,
    ::testing::Values(BitmapCase{"NearestFormFirst",
                                 "file=..\\panel\\abc.bmp",
                                 {"abc.bmp", "panel\\abc.bmp", "..\\panel\\abc.bmp"}},
                      BitmapCase{"NoEqualsOrBackslash", "abc.bmp", {}},
                      BitmapCase{"NoBitmap", "visible=1", {}},
                      BitmapCase{"LowerCasedAndTrimmed", "  File_Bitmap = Main.BMP ", {"main.bmp"}},
                      BitmapCase{"OnlyTheFirstBitmapCounts", "a=x.bmp,y=z.bmp", {"x.bmp"}},
                      BitmapCase{"EndsAtTheP", "file=sub\\b.bmp.bak", {"b.bmp", "sub\\b.bmp"}},
                      BitmapCase{"SeparatorRightBeforeTheExtension", "file=.bmp", {".bmp"}},
                      BitmapCase{"TabsTrimmed", "file=\tabc.bmp", {"abc.bmp"}}),
    CaseName());

TEST_F(PackageConfigReadersTest, EachPanelFileWritesBitmapsFromEntryOneAndLeavesTheRest) {
    drive.WriteFile("c:\\pkg\\panel\\panel.cfg", "file=a\\b.bmp\r\nfile=c.bmp\r\n");
    drive.WriteFile("c:\\pkg\\panel\\oldpanel.cfg", "file=old.bmp\r\n");
    readers.ReadPanelCfg("c:\\pkg\\panel\\panel.cfg");
    readers.ReadPanelCfg("c:\\pkg\\panel\\oldpanel.cfg");
    // panel.cfg fills entries 1 to 3 with b.bmp, a\b.bmp and c.bmp. oldpanel.cfg starts at entry 1
    // again and overwrites only b.bmp, which is why that name is no longer found below.
    EXPECT_THAT(Bitmaps(), ElementsAre("old.bmp", "a\\b.bmp", "c.bmp"));
    EXPECT_TRUE(readers.IsPanelBitmap("old.bmp"));
    EXPECT_TRUE(readers.IsPanelBitmap("c.bmp"));
    EXPECT_FALSE(readers.IsPanelBitmap("b.bmp"));
}

TEST_F(PackageConfigReadersTest, AFullBitmapListDropsFurtherEntries) {
    // Room for two entries: the first line alone needs both, so c.bmp is dropped without an
    // exception.
    state.Reset(2);
    drive.WriteFile("c:\\pkg\\panel\\panel.cfg", "file=a\\b.bmp\r\nfile=c.bmp\r\n");
    readers.ReadPanelCfg("c:\\pkg\\panel\\panel.cfg");
    EXPECT_THAT(Bitmaps(), ElementsAre("b.bmp", "a\\b.bmp"));
    EXPECT_FALSE(readers.IsPanelBitmap("c.bmp"));
}

TEST_F(PackageConfigReadersTest, IsPanelBitmapComparesExactlyUpToTheFirstEmptyEntry) {
    state.gPanelBitmaps.Set(1, "a.bmp");
    // Entry 2 stays empty and ends the search, so c.bmp in entry 3 isn't found.
    state.gPanelBitmaps.Set(3, "c.bmp");
    EXPECT_TRUE(readers.IsPanelBitmap("a.bmp"));
    // The reader stores names in lower case and the comparison respects case, so callers have to
    // pass lower-case names.
    EXPECT_FALSE(readers.IsPanelBitmap("A.bmp"));
    EXPECT_FALSE(readers.IsPanelBitmap("a"));
    EXPECT_FALSE(readers.IsPanelBitmap("c.bmp"));
    // The empty name must not match the empty entry that ends the search.
    EXPECT_FALSE(readers.IsPanelBitmap(""));
}

struct AircraftCase {
    const char* name;
    const char* contents;
    const char* title;
    std::vector<std::string> lines;

    friend void PrintTo(const AircraftCase& c, std::ostream* os) { *os << c.name; }
};

class AircraftCfgTest : public PackageConfigReadersTest,
                        public ::testing::WithParamInterface<AircraftCase> {};

TEST_P(AircraftCfgTest, StoresPreparedLinesAndTheTitle) {
    drive.WriteFile("c:\\pkg\\aircraft.cfg", GetParam().contents);
    readers.ReadAircraftCfg("c:\\pkg\\aircraft.cfg");
    EXPECT_EQ(state.gAircraftTitle, GetParam().title);
    EXPECT_EQ(state.gCfgLineCount, static_cast<int>(GetParam().lines.size()));
    EXPECT_THAT(CfgLines(), ElementsAreArray(GetParam().lines));
}

// A [fltsim.1 heading makes the title MULTI, whatever its case, and [FLTSIM.10] is enough because
// it begins the same way. Otherwise the last title counts, as with [fltsim.0] followed by
// [fltsim.2]. Stored lines lose only their leading blanks; tabs and trailing blanks stay, whereas
// the title value is trimmed of both. Empty lines are dropped until the first line with text and
// kept after it. Bytes are stored unconverted, unlike the alias values above.
INSTANTIATE_TEST_SUITE_P(
    Files, AircraftCfgTest,
    ::testing::Values(AircraftCase{"SecondConfigurationMakesMulti",
                                   "[fltsim.0]\r\ntitle=A\r\n[fltsim.1]\r\ntitle=B\r\n",
                                   "MULTI",
                                   {"[fltsim.0]", "title=A", "[fltsim.1]", "title=B"}},
                      AircraftCase{"OneConfiguration",
                                   "[fltsim.0]\r\ntitle=Alpha One\r\n",
                                   "Alpha One",
                                   {"[fltsim.0]", "title=Alpha One"}},
                      AircraftCase{"WithoutFltsim1TheLastTitleCounts",
                                   "[fltsim.0]\r\ntitle=A\r\n[fltsim.2]\r\ntitle=C\r\n",
                                   "C",
                                   {"[fltsim.0]", "title=A", "[fltsim.2]", "title=C"}},
                      AircraftCase{"Fltsim10CountsAsSeveral",
                                   "[FLTSIM.10]\r\nTitle=X\r\n",
                                   "MULTI",
                                   {"[FLTSIM.10]", "Title=X"}},
                      AircraftCase{"LeadingEmptyLinesDroppedLaterOnesKept",
                                   "\r\n\r\n   \r\n[fltsim.0]\r\n\r\ntitle=T\r\n\r\n",
                                   "T",
                                   {"[fltsim.0]", "", "title=T", ""}},
                      AircraftCase{"IndentedTitleStoredWithoutBlanksValueTrimmed",
                                   "[fltsim.0]\r\n   TITLE=  My Plane  \r\n",
                                   "My Plane",
                                   {"[fltsim.0]", "TITLE=  My Plane  "}},
                      AircraftCase{"TabBeforeTheTitleIsKeptInTheLine",
                                   "[fltsim.0]\r\n \ttitle=Shown\r\n",
                                   "Shown",
                                   {"[fltsim.0]", "\ttitle=Shown"}},
                      AircraftCase{"TabBeforeEqualsValueTrimmedOfTabs",
                                   "title\t= Some Aircraft\t\r\n",
                                   "Some Aircraft",
                                   {"title\t= Some Aircraft\t"}},
                      AircraftCase{"TabBeforeTheSecondConfiguration",
                                   "[fltsim.0]\r\ntitle=A\r\n\t[fltsim.1]\r\ntitle=B\r\n",
                                   "MULTI",
                                   {"[fltsim.0]", "title=A", "\t[fltsim.1]", "title=B"}},
                      AircraftCase{"BytesKept",
                                   "title=Caf\xE9 \xC3\xA9t\xC3\xA9\r\n",
                                   "Caf\xE9 \xC3\xA9t\xC3\xA9",
                                   {"title=Caf\xE9 \xC3\xA9t\xC3\xA9"}},
                      AircraftCase{"OnlyEmptyLines", "\r\n  \r\n\r\n", "", {}},
                      AircraftCase{"EmptyFile", "", "", {}}),
    CaseName());

TEST_F(PackageConfigReadersTest, AircraftCfgKeepsItsFirst2000LinesAndLeavesTheFileFree) {
    std::string contents;
    for (int i = 1; i <= 2500; ++i) {
        contents += i == 2100 ? "title=Too Late\r\n" : "line" + std::to_string(i) + "\r\n";
    }
    drive.WriteFile("c:\\pkg\\aircraft.cfg", contents);
    readers.ReadAircraftCfg("c:\\pkg\\aircraft.cfg");
    EXPECT_EQ(state.gCfgLineCount, 2000);
    EXPECT_EQ(state.gCfgLines(1), "line1");
    EXPECT_EQ(state.gCfgLines(2000), "line2000");
    EXPECT_EQ(state.gAircraftTitle, "");

    // Follows directly on the read that stopped early, so a handle left open by that read would
    // still be held here.
    drive.Fs().ReplaceFile("c:\\pkg\\aircraft.cfg", "title=Next\r\n");
    readers.ReadAircraftCfg("c:\\pkg\\aircraft.cfg");
    EXPECT_EQ(state.gAircraftTitle, "Next");
    EXPECT_EQ(state.gCfgLineCount, 1);
    // The earlier read had filled entry 2, so an empty one shows that old lines are cleared and
    // not merely hidden by the smaller count.
    EXPECT_EQ(state.gCfgLines(2), "");
}

TEST_F(PackageConfigReadersTest, UnreadableFilesLeaveOnlyWhatTheReaderResetsFirst) {
    testsupport::FaultyFileSystem faulty(drive.Fs());
    store::PackageConfigReaders failing(faulty, state);
    drive.WriteFile("c:\\pkg\\panel\\panel.cfg", "alias=a\\panel\r\n");
    drive.WriteFile("c:\\pkg\\sound\\sound.cfg", "alias=a\\sound\r\n");
    faulty.FailOn(testsupport::FaultyOperation::Read, "c:\\pkg\\panel\\panel.cfg")
        .FailOn(testsupport::FaultyOperation::Read, "c:\\pkg\\sound\\sound.cfg");
    // Values from an earlier load show which fields a reader clears before it touches the file.
    state.gPanelAlias = "earlier\\panel";
    state.gSoundAlias = "earlier\\sound";
    state.gPanelBitmaps.Set(1, "earlier.bmp");
    state.gAircraftTitle = "Earlier";
    state.gCfgLineCount = 5;

    EXPECT_THROW(failing.ReadPanelCfg("c:\\pkg\\panel\\panel.cfg"), platform::FileError);
    EXPECT_THROW(failing.ReadSoundCfg("c:\\pkg\\sound\\sound.cfg"), platform::FileError);
    EXPECT_THROW(failing.ReadAircraftCfg("c:\\pkg\\missing\\aircraft.cfg"), platform::FileError);

    EXPECT_EQ(state.gPanelAlias, "");
    EXPECT_EQ(state.gSoundAlias, "");
    // Aliases, title and line count are cleared before the failure, but bitmap entries are only
    // ever overwritten, so the earlier one survives. A caller that catches FileError is left with
    // this mixture.
    EXPECT_THAT(Bitmaps(), ElementsAre("earlier.bmp"));
    EXPECT_EQ(state.gAircraftTitle, "");
    EXPECT_EQ(state.gCfgLineCount, 0);
}

TEST_F(PackageConfigReadersTest, ResetEmptiesEverythingForTheNextLoad) {
    drive.WriteFile("c:\\pkg\\panel\\panel.cfg", "alias=a\\panel\r\nfile=a.bmp\r\n");
    drive.WriteFile("c:\\pkg\\aircraft.cfg", "title=A\r\n");
    readers.ReadPanelCfg("c:\\pkg\\panel\\panel.cfg");
    readers.ReadAircraftCfg("c:\\pkg\\aircraft.cfg");
    state.gSoundAlias = "a\\sound";

    state.Reset(10);
    EXPECT_EQ(state.gPanelAlias, "");
    EXPECT_EQ(state.gSoundAlias, "");
    EXPECT_EQ(state.gAircraftTitle, "");
    EXPECT_THAT(Bitmaps(), IsEmpty());
    // The argument of Reset sizes the bitmap list only; the line store keeps its fixed capacity.
    EXPECT_EQ(state.gPanelBitmaps.Capacity(), 10);
    EXPECT_EQ(state.gCfgLineCount, store::kNoAircraftCfgRead);
    EXPECT_EQ(state.gCfgLines.Capacity(), store::kMaxCfgLines);
}

struct WaveCase {
    const char* name;
    // Files of the Sound column below c:\pkg\, in column order; "" ends the column.
    std::vector<std::string> column;
    const char* soundCfg; // contents of c:\pkg\sound\sound.cfg, nullptr: no such file
    const char* wavName;
    bool expected;

    friend void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }
};

class WaveInSoundCfgTest : public PackageConfigReadersTest,
                           public ::testing::WithParamInterface<WaveCase> {};

TEST_P(WaveInSoundCfgTest, FindsTheBaseNameInTheFirstSoundCfg) {
    // With nullptr the column can still list a sound.cfg that isn't on the drive. The expected
    // answer is then false, not an exception.
    if (GetParam().soundCfg != nullptr) {
        drive.WriteFile("c:\\pkg\\sound\\sound.cfg", GetParam().soundCfg);
    }
    // This file names "other" in every case, so a search that went past the first sound.cfg would
    // wrongly find other.wav.
    drive.WriteFile("c:\\pkg\\other\\sound.cfg", "filename=other\r\n");
    std::vector<std::string> column;
    for (const std::string& file : GetParam().column) {
        // An empty entry stays empty, since a prefix would turn the end mark into a path.
        column.push_back(file.empty() ? file : "c:\\pkg\\" + file);
    }
    EXPECT_EQ(readers.IsWavInSoundCfg(GetParam().wavName, column), GetParam().expected);
}

// The base name is the text before the first .wav, and it is looked for anywhere in the
// lower-cased lines: engine1 is found in "filename=engine10", and a.wav.wav is looked up as "a". A
// name without .wav gives false. So does a column that holds nothing but sound.cfg before its end,
// even when that file names the wave.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaveInSoundCfgTest,
    ::testing::Values(
        WaveCase{"Named",
                 {"sound\\engine1.wav", "sound\\sound.cfg"},
                 "[eng]\r\nfilename=engine1\r\n",
                 "engine1.wav",
                 true},
        WaveCase{"InsideALongerName",
                 {"sound\\engine1.wav", "sound\\sound.cfg"},
                 "filename=engine10\r\n",
                 "engine1.wav",
                 true},
        WaveCase{"LinesLowerCased",
                 {"sound\\engine1.wav", "sound\\sound.cfg"},
                 "FileName=ENGINE1\r\n",
                 "engine1.wav",
                 true},
        WaveCase{"NotNamed",
                 {"sound\\gear.wav", "sound\\sound.cfg"},
                 "filename=engine1\r\n",
                 "gear.wav",
                 false},
        WaveCase{
            "OnlySoundCfg", {"sound\\sound.cfg"}, "filename=engine1\r\n", "engine1.wav", false},
        WaveCase{"EmptyEntryEndsTheColumn",
                 {"sound\\sound.cfg", "", "sound\\engine1.wav"},
                 "filename=engine1\r\n",
                 "engine1.wav",
                 false},
        WaveCase{"NameWithoutWav",
                 {"sound\\engine1.wav", "sound\\sound.cfg"},
                 "filename=engine1\r\n",
                 "engine1.wa",
                 false},
        WaveCase{"BaseNameEndsAtTheFirstWav",
                 {"sound\\a.wav.wav", "sound\\sound.cfg"},
                 "filename=a\r\n",
                 "a.wav.wav",
                 true},
        WaveCase{"NoSoundCfg",
                 {"sound\\engine1.wav", "sound\\oldsound.cfg"},
                 nullptr,
                 "engine1.wav",
                 false},
        WaveCase{"FirstSoundCfgCounts",
                 {"sound\\engine1.wav", "sound\\sound.cfg", "other\\sound.cfg"},
                 "filename=engine1\r\n",
                 "other.wav",
                 false},
        WaveCase{"UnreadableSoundCfg",
                 {"sound\\engine1.wav", "sound\\sound.cfg"},
                 nullptr,
                 "engine1.wav",
                 false}),
    CaseName());

} // namespace
} // namespace storetest
