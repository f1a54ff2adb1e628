/*
 * Checks which files a search of a package tree returns, in what order, and what the search sets
 * off on its way. Most tests write a tree, call the fixture's Search, which refills the shared
 * found list and has the observers of a package load attached, and then read the list, the
 * recorded calls and the shared state. Calling the walks' FindPackageFiles directly does the
 * finding alone and returns its own result. The compression probe and the recorded size outlast a
 * search, so tests that repeat one must reset them in between.
 */
#include "platform/Case.h"
#include "tests/store/StoreFixture.h"

#include <cstdio>
#include <gmock/gmock.h>

namespace storetest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

class FindPackageFilesTest : public StoreFixture {
protected:
    // Bare names of what a search of c:\pkg\ finds.
    std::vector<std::string> NamesFound(const std::string& pattern, store::SearchMode mode) {
        // The part after the last backslash is the name. A path without one would be kept whole,
        // because npos + 1 is 0.
        std::vector<std::string> names;
        for (const std::string& path : Search("c:\\pkg\\", pattern, mode)) {
            names.push_back(path.substr(path.rfind('\\') + 1));
        }
        return names;
    }
};

// One search and the bare names it must find, in lower case, since that is how a search returns
// its paths.
struct ModeCase {
    const char* pattern;
    store::SearchMode mode;
    std::vector<std::string> found;
};

TEST_F(FindPackageFilesTest, ModesAndExtensionRulesPickTheirFiles) {
    const std::vector<std::string> files = {"a.txt",
                                            "b.txr",
                                            "c.txq",
                                            "j.txé",
                                            "d.xaf",
                                            "e.af",
                                            "f.abaf",
                                            "i.éaf",
                                            "g.0cf",
                                            "Upper.TXT",
                                            "notatxt",
                                            "Aircraft.CFG",
                                            "h.cfg",
                                            "plane_check.txt",
                                            "plane_keys.txt",
                                            "plane_notes.txt",
                                            "plane_ref.txt",
                                            "plane_check.cfg",
                                            "plane_checklist.cfg"};
    for (const std::string& file : files) {
        drive.WriteFile("c:\\pkg\\" + file, "x");
    }
    // Two letters are matched against three-letter extensions: "af" finds .xaf and .éaf but
    // neither .af nor .abaf, and "tx" finds .txq and .txé but neither .txt nor .txr. The letter é
    // counts as one letter on both sides. The three-letter "txt" ignores case and needs the dot,
    // so Upper.TXT is found and notatxt is not. By name the pattern must be the whole name, so
    // "af" finds nothing.
    const ModeCase cases[] = {
        {"tx", store::kByExtension, {"c.txq", "j.txé"}},
        {"txt", store::kByExtension, {"a.txt", "upper.txt"}},
        {"af", store::kByExtension, {"d.xaf", "i.éaf"}},
        {"cf", store::kByExtension, {"g.0cf"}},
        {"cfg", store::kByExtension, {"aircraft.cfg", "h.cfg"}},
        {"aircraft.cfg", store::kByName, {"aircraft.cfg"}},
        {"af", store::kByName, {}},
        {"", store::kAllFiles, {}},
        {"", store::kCheckText, {"plane_check.txt"}},
        {"", store::kKeysText, {"plane_keys.txt"}},
        {"", store::kNotesText, {"plane_notes.txt"}},
        {"", store::kRefText, {"plane_ref.txt"}},
        {"", store::kChecklistCfg, {"plane_check.cfg", "plane_checklist.cfg"}},
    };
    for (const ModeCase& c : cases) {
        std::vector<std::string> expected = c.found;
        // The table leaves this mode's list empty; it is filled here from the files written, so a
        // file added above needs no second entry.
        if (c.mode == store::kAllFiles) {
            for (const std::string& file : files) {
                expected.push_back(platform::LowerCase(file));
            }
        }
        // The order is left open here, because the table groups names by rule and not by the order
        // of the walk.
        EXPECT_THAT(NamesFound(c.pattern, c.mode), UnorderedElementsAreArray(expected))
            << "pattern \"" << c.pattern << "\", mode " << c.mode;
    }
}

TEST_F(FindPackageFilesTest, BitmapsSplitByWhetherThePanelNamesThem) {
    drive.WriteFile("c:\\pkg\\Panel\\X.bmp", "x");
    drive.WriteFile("c:\\pkg\\texture\\y.bmp", "y");
    drive.WriteFile("c:\\pkg\\texture\\plane_check.bmp", "z");
    // Given in lower case while the file is X.bmp, so the comparison has to ignore case.
    readers.panelBitmaps = {"x.bmp"};

    // The fourth argument picks the side: true returns the bitmaps the panel names, false the
    // others. Each of the three files must turn up in exactly one of the two results.
    EXPECT_THAT(Search("c:\\pkg\\", "bmp", store::kByExtension, true),
                ElementsAre("c:\\pkg\\panel\\x.bmp"));
    EXPECT_THAT(Search("c:\\pkg\\", "bmp", store::kByExtension, false),
                ElementsAre("c:\\pkg\\texture\\plane_check.bmp", "c:\\pkg\\texture\\y.bmp"));
}

TEST_F(FindPackageFilesTest, PicturesAreTestLoadedOnlyInTheStagingView) {
    drive.WriteFile("c:\\pkg\\images\\bad.jpg", "not a picture");
    drive.WriteFile("c:\\pkg\\images\\good.jpg", "picture");
    drive.WriteFile("c:\\pkg\\images\\bad.gif", "not a picture");
    pictures.rejected = {"bad.jpg", "bad.gif"};

    EXPECT_THAT(Search("c:\\pkg\\", "jpg", store::kByExtension),
                ElementsAre("c:\\pkg\\images\\bad.jpg", "c:\\pkg\\images\\good.jpg"));
    // Outside the staging view bad.jpg is returned like its neighbour and nothing is opened.
    EXPECT_THAT(pictures.loaded, IsEmpty());

    mainWindow.stagingView = true;
    EXPECT_THAT(Search("c:\\pkg\\", "jpg", store::kByExtension),
                ElementsAre("c:\\pkg\\images\\good.jpg"));
    EXPECT_THAT(Search("c:\\pkg\\", "gif", store::kByExtension), IsEmpty());
    // Adds nothing to the loaded pictures: a search for all files takes them as they are, even in
    // the staging view.
    Search("c:\\pkg\\", "", store::kAllFiles);
    // The record covers the whole test. Both jpg files come from the second jpg search and bad.gif
    // from the gif search; the rejected ones were loaded too, which is how they were found out.
    EXPECT_THAT(pictures.loaded,
                ElementsAre("c:\\pkg\\images\\bad.jpg", "c:\\pkg\\images\\good.jpg",
                            "c:\\pkg\\images\\bad.gif"));
}

TEST_F(FindPackageFilesTest, OnlyTheFirstBitmapOrGaugeIsProbedForCompression) {
    drive.WriteFile("c:\\pkg\\model\\a.mdl", "m");
    drive.WriteFile("c:\\pkg\\panel\\z.gau", "g");
    drive.WriteFile("c:\\pkg\\texture\\t.bmp", "b");
    drive.WriteFile("c:\\pkg\\aircraft.cfg", "c");

    // In every mode, whatever it looks for.
    Search("C:\\Pkg\\", "aircraft.cfg", store::kByName);
    // The walk passes aircraft.cfg and model\a.mdl without a probe, meets z.gau first, and leaves
    // t.bmp alone after that. The probe gets the path with the caller's C:\Pkg, not in the lower
    // case of the results.
    EXPECT_THAT(compression.probed, ElementsAre("C:\\Pkg\\panel\\z.gau"));
    EXPECT_EQ(state.gCompressProbe, store::kProbedNotCompressed);

    Search("c:\\pkg\\", "", store::kAllFiles);
    // The state already says probed, so a second search does not repeat it.
    EXPECT_EQ(compression.probed.size(), 1u);

    // Setting the state back is what permits another probe. It now finds an archive, and the
    // record holds both calls.
    state.gCompressProbe = store::kNotProbed;
    compression.archives = {"c:\\pkg\\panel\\z.gau"};
    Search("c:\\pkg\\", "txt", store::kByExtension);
    EXPECT_THAT(compression.probed, ElementsAre("C:\\Pkg\\panel\\z.gau", "c:\\pkg\\panel\\z.gau"));
    EXPECT_EQ(state.gCompressProbe, store::kProbedCompressed);
}

// The first line of a marker file and the size that must be read from it.
struct MarkerCase {
    const char* firstLine;
    const char* sizeMb;
};

TEST_F(FindPackageFilesTest, TheFirstMarkerGivesTheFirstWordOfItsFirstField) {
    // A comma ends the field unless it stands in quotes, then leading blanks are skipped and the
    // first word is taken. So 12,5 Meg gives the field 12, while the quoted 7,5 stays together as
    // one word. A quote that is never closed runs to the end of the line, and an empty line gives
    // an empty size.
    const MarkerCase cases[] = {
        {"12 Meg compressed", "12"},
        {"   12 Meg", "12"},
        {"1234", "1234"},
        {"12,5 Meg", "12"},
        {"\"12 Meg, stored\",5", "12"},
        {"\"7,5\" Meg", "7,5"},
        {"\"unterminated", "unterminated"},
        {"", ""},
    };
    for (const MarkerCase& c : cases) {
        drive.WriteFile("c:\\pkg\\documentation\\SX_Compression.txt",
                        std::string(c.firstLine) + "\r\nsecond line\r\n");
        // A recorded size is kept by later searches, so without this each case would see the
        // result of the one before.
        state.gCompressedSizeMb.clear();
        EXPECT_THAT(Search("c:\\pkg\\", "sx_compression.txt", store::kByName),
                    ElementsAre("c:\\pkg\\documentation\\sx_compression.txt"));
        EXPECT_EQ(state.gCompressedSizeMb, c.sizeMb) << c.firstLine;
    }

    drive.WriteFile("c:\\pkg\\documentation\\SX_Compression.txt", "12 Meg\r\n");
    drive.WriteFile("c:\\pkg\\documentation\\old\\sx_compression.txt", "99 Meg\r\n");
    state.gCompressedSizeMb.clear();
    // The last argument turns parsing off, which holds back the configuration readers but not the
    // marker: the size is recorded all the same. The files of documentation come before those of
    // documentation\old, so 12 is recorded and 99 does not replace it.
    Search("c:\\pkg\\", "sx_compression.txt", store::kByName, false, true);
    EXPECT_EQ(Found().size(), 2u);
    EXPECT_EQ(state.gCompressedSizeMb, "12");

    // Another search for the marker leaves a recorded size alone.
    drive.WriteFile("c:\\pkg\\documentation\\SX_Compression.txt", "55 Meg\r\n");
    Search("c:\\pkg\\", "sx_compression.txt", store::kByName);
    EXPECT_EQ(state.gCompressedSizeMb, "12");
}

// A name to search for, whether parsing is turned off, and the reader calls expected, each as the
// reader's kind followed by the path.
struct ReaderCase {
    const char* pattern;
    bool noParse;
    std::vector<std::string> calls;
};

TEST_F(FindPackageFilesTest, ConfigurationFilesFoundByNameGoToTheirReaders) {
    drive.WriteFile("c:\\pkg\\aircraft.cfg", "a");
    drive.WriteFile("c:\\pkg\\model\\model.cfg", "m");
    drive.WriteFile("c:\\pkg\\panel\\Panel.cfg", "p");
    drive.WriteFile("c:\\pkg\\panel\\oldpanel.cfg", "o");
    drive.WriteFile("c:\\pkg\\panel\\spare\\panel.cfg", "p2");
    drive.WriteFile("c:\\pkg\\sound\\sound.cfg", "s");
    drive.WriteFile("c:\\pkg\\sound\\oldsound.cfg", "os");
    // The old variants go to the same readers as the current files, but only when searched for by
    // their own names: a search for panel.cfg does not reach oldpanel.cfg. The file model.cfg is
    // found and has no reader.
    const ReaderCase cases[] = {
        {"panel.cfg",
         false,
         {"panel c:\\pkg\\panel\\panel.cfg", "panel c:\\pkg\\panel\\spare\\panel.cfg"}},
        {"oldpanel.cfg", false, {"panel c:\\pkg\\panel\\oldpanel.cfg"}},
        {"sound.cfg", false, {"sound c:\\pkg\\sound\\sound.cfg"}},
        {"oldsound.cfg", false, {"sound c:\\pkg\\sound\\oldsound.cfg"}},
        {"aircraft.cfg", false, {"aircraft c:\\pkg\\aircraft.cfg"}},
        {"model.cfg", false, {}},
        {"panel.cfg", true, {}},
        {"aircraft.cfg", true, {}},
    };
    for (const ReaderCase& c : cases) {
        // The record grows from search to search, so it starts empty for each case.
        readers.calls.clear();
        Search("c:\\pkg\\", c.pattern, store::kByName, false, c.noParse);
        // Keeps the cases without calls meaningful: the file was found and still no reader was
        // called.
        EXPECT_FALSE(Found().empty()) << c.pattern;
        EXPECT_THAT(readers.calls, ElementsAreArray(c.calls))
            << c.pattern << (c.noParse ? " without parsing" : "");
    }
}

TEST_F(FindPackageFilesTest, AReaderThatFailsDoesNotStopTheSearch) {
    drive.WriteFile("c:\\pkg\\panel\\panel.cfg", "p");
    drive.WriteFile("c:\\pkg\\panel\\spare\\panel.cfg", "p2");
    // The first panel file makes the reader fail. Both paths must still be returned and the second
    // one must still reach the reader.
    readers.failFirstPanel = true;

    EXPECT_THAT(Search("c:\\pkg\\", "panel.cfg", store::kByName),
                ElementsAre("c:\\pkg\\panel\\panel.cfg", "c:\\pkg\\panel\\spare\\panel.cfg"));
    EXPECT_EQ(readers.calls.size(), 2u);
}

TEST_F(FindPackageFilesTest, FilesOfADirectoryComeBeforeItsSubdirectoriesTrees) {
    drive.WriteFile("c:\\Pkg\\Z.txt", "");
    drive.WriteFile("c:\\Pkg\\Alpha\\Deep\\d.txt", "");
    drive.WriteFile("c:\\Pkg\\Alpha\\a1.txt", "");
    drive.WriteFile("c:\\Pkg\\b.txt", "");
    drive.WriteFile("c:\\Pkg\\cee\\c1.txt", "");

    // Depth first: the whole tree of alpha, with deep in it, is finished before cee begins. Names
    // are in order within each directory, and the paths come back in lower case whatever the case
    // of the start or the disk.
    EXPECT_THAT(Search("C:\\PKG\\", "", store::kAllFiles),
                ElementsAre("c:\\pkg\\b.txt", "c:\\pkg\\z.txt", "c:\\pkg\\alpha\\a1.txt",
                            "c:\\pkg\\alpha\\deep\\d.txt", "c:\\pkg\\cee\\c1.txt"));
    // Searches without a reset in between take their results together.
    state.foundFileList.Append(walks.FindPackageFiles("c:\\pkg\\cee\\", {"", store::kAllFiles}));
    EXPECT_EQ(Found().back(), "c:\\pkg\\cee\\c1.txt");
    // Five paths from the first search and one appended make six, and the count runs one ahead.
    // The path of c1.txt is now in the list twice, as nothing removes duplicates.
    EXPECT_EQ(state.foundFileList.gFoundCount, 7);
}

TEST_F(FindPackageFilesTest, MatchesBeyondTheFileLimitAreCountedButNotStored) {
    for (const char* file : {"a.txt", "b.txt", "c.txt", "d.txt", "sub\\e.txt", "sub\\f.txt"}) {
        drive.WriteFile(std::string("c:\\pkg\\") + file, "");
    }
    // Six files match. Three are stored, and the count still goes to 7, one more than all the
    // matches, which shows a caller that the list was cut.
    state.gMaxFiles = 3;

    EXPECT_THAT(Search("c:\\pkg\\", "txt", store::kByExtension),
                ElementsAre("c:\\pkg\\a.txt", "c:\\pkg\\b.txt", "c:\\pkg\\c.txt"));
    EXPECT_EQ(state.foundFileList.gFoundFiles.Capacity(), 3);
    EXPECT_EQ(state.foundFileList.gFoundCount, 7);
}

TEST_F(FindPackageFilesTest, AtMostAThousandSubdirectoriesOfOneDirectoryAreWalked) {
    // Makes 1001 directories, d0000 to d1000. The padding with zeros keeps the order of the names
    // equal to the order of the numbers, so the last one is the one left out.
    for (int i = 0; i <= 1000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "c:\\pkg\\d%04d\\f.txt", i);
        drive.WriteFile(name, "");
    }

    const std::vector<std::string> found = Search("c:\\pkg\\", "", store::kAllFiles);
    EXPECT_EQ(found.size(), 1000u);
    EXPECT_EQ(found.back(), "c:\\pkg\\d0999\\f.txt");
}

TEST_F(FindPackageFilesTest, LinkedDirectoriesAreSearchedAndALoopEnds) {
    drive.WriteFile("c:\\pkg\\top.txt", "");
    drive.WriteFile("c:\\pkg\\a\\a.txt", "");
    drive.WriteFile("c:\\elsewhere\\e.txt", "");
    // Leads from a back up to the start. Following it would find top.txt again under a\loop; it
    // must appear once.
    drive.MakeLink("c:\\pkg\\a\\loop", "c:\\pkg");
    drive.MakeLink("c:\\pkg\\linked", "c:\\elsewhere");

    // A file behind a link is reported under the link's path in the package, not under
    // c:\elsewhere.
    EXPECT_THAT(Search("c:\\pkg\\", "txt", store::kByExtension),
                ElementsAre("c:\\pkg\\top.txt", "c:\\pkg\\a\\a.txt", "c:\\pkg\\linked\\e.txt"));
}

// Only the package load asks for the probe, the picture test, the marker and the readers.
TEST_F(FindPackageFilesTest, ASearchGivenNoObserversOnlyFindsAndLeavesTheSharedListAlone) {
    drive.WriteFile("c:\\pkg\\texture\\t.bmp", "b");
    drive.WriteFile("c:\\pkg\\images\\bad.jpg", "not a picture");
    drive.WriteFile("c:\\pkg\\aircraft.cfg", "a");
    drive.WriteFile("c:\\pkg\\sx_compression.txt", "12 Meg\r\n");
    // Together with the rejected picture below, this sets the scene in which a package load would
    // drop bad.jpg.
    mainWindow.stagingView = true;
    pictures.rejected = {"bad.jpg"};
    state.foundFileList.Reset(state.gMaxFiles);
    state.foundFileList.Append("c:\\earlier.txt");

    EXPECT_THAT(walks.FindPackageFiles("c:\\pkg\\", {"jpg", store::kByExtension}).paths,
                ElementsAre("c:\\pkg\\images\\bad.jpg"));
    EXPECT_THAT(walks.FindPackageFiles("c:\\pkg\\", {"aircraft.cfg", store::kByName}).paths,
                ElementsAre("c:\\pkg\\aircraft.cfg"));
    EXPECT_EQ(walks.FindPackageFiles("c:\\pkg\\", {"sx_compression.txt", store::kByName}).Count(),
              1);
    // Four files lie in the tree, so with room for one the result stores one path, counts three
    // past the limit, and Count gives 4. Unlike the shared list's count it does not run one ahead.
    state.gMaxFiles = 1;
    const store::FoundFiles all = walks.FindPackageFiles("c:\\pkg\\", {"", store::kAllFiles});
    EXPECT_EQ(all.paths.size(), 1u);
    EXPECT_EQ(all.pastLimit, 3);
    EXPECT_EQ(all.Count(), 4);

    // Each of these would have been touched by a search with observers, since the tree holds a
    // bitmap, a picture, a marker and an aircraft.cfg.
    EXPECT_THAT(compression.probed, IsEmpty());
    EXPECT_EQ(state.gCompressProbe, store::kNotProbed);
    EXPECT_THAT(pictures.loaded, IsEmpty());
    EXPECT_THAT(readers.calls, IsEmpty());
    EXPECT_EQ(state.gCompressedSizeMb, "");
    EXPECT_THAT(Found(), ElementsAre("c:\\earlier.txt"));
    EXPECT_EQ(state.foundFileList.gFoundCount, 2);
}

TEST_F(FindPackageFilesTest, ADirectoryThatCannotBeReadYieldsNothing) {
    EXPECT_THAT(Search("c:\\missing\\", "", store::kAllFiles), IsEmpty());
    // 1 is the count of an empty list, so a missing directory ends as a search without matches and
    // not as an error.
    EXPECT_EQ(state.foundFileList.gFoundCount, 1);
}

} // namespace
} // namespace storetest
