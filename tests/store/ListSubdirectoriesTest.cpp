/*
 * Checks the order, the limits and the handling of links when the directories below a path are
 * listed. A test builds a tree, calls ListSubdirectories and reads the result it returns, which
 * holds the stored paths and a count that also covers those beyond the limit.
 */
#include "tests/store/StoreFixture.h"

#include <algorithm>
#include <cstdio>
#include <gmock/gmock.h>

namespace storetest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

using ListSubdirectoriesTest = StoreFixture;

TEST_F(ListSubdirectoriesTest, ListsADirectorysSubdirectoriesBeforeEnteringThem) {
    drive.MakeDir("c:\\Pkg\\Alpha\\Deep\\Deeper");
    drive.MakeDir("c:\\Pkg\\cee");
    drive.WriteFile("c:\\Pkg\\b.txt", "");

    // The children of a directory stand together before the contents of the first child, so cee
    // precedes Alpha\Deep. The start keeps the caller's case and the names keep the case on disk,
    // and b.txt is left out. With true as the second argument the listing stops at the first
    // level.
    EXPECT_THAT(walks.ListSubdirectories("C:\\PKG\\", false).paths,
                ElementsAre("C:\\PKG\\Alpha", "C:\\PKG\\cee", "C:\\PKG\\Alpha\\Deep",
                            "C:\\PKG\\Alpha\\Deep\\Deeper"));
    const store::FoundDirectories topLevel = walks.ListSubdirectories("C:\\PKG\\", true);
    EXPECT_THAT(topLevel.paths, ElementsAre("C:\\PKG\\Alpha", "C:\\PKG\\cee"));
    EXPECT_EQ(topLevel.Count(), 2);

    const store::FoundDirectories none = walks.ListSubdirectories("c:\\pkg\\cee\\", true);
    EXPECT_THAT(none.paths, IsEmpty());
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(ListSubdirectoriesTest, DirectoriesBeyondTheLimitAreCountedButNotStored) {
    drive.MakeDir("c:\\pkg\\a");
    drive.MakeDir("c:\\pkg\\b");
    drive.MakeDir("c:\\pkg\\c");
    state.gDirMax = 2;

    const store::FoundDirectories dirs = walks.ListSubdirectories("c:\\pkg\\", false);
    EXPECT_THAT(dirs.paths, ElementsAre("c:\\pkg\\a", "c:\\pkg\\b"));
    EXPECT_EQ(dirs.Count(), 3);
}

TEST_F(ListSubdirectoriesTest, AllSubdirectoriesAreListedButOnlyAThousandEntered) {
    for (int i = 0; i <= 1000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "c:\\pkg\\d%04d\\inner", i);
        drive.MakeDir(name);
    }
    // Room for the 1001 directories and the 1000 inner ones that are reached, 2001 together, so
    // that the limit on entering is tested and not the limit on storing.
    state.gDirMax = 3000;

    const std::vector<std::string> dirs = walks.ListSubdirectories("c:\\pkg\\", false).paths;
    EXPECT_EQ(dirs.size(), 2001u);
    EXPECT_THAT(dirs, Contains("c:\\pkg\\d1000"));
    EXPECT_THAT(dirs, Contains("c:\\pkg\\d0999\\inner"));
    EXPECT_THAT(dirs, Not(Contains("c:\\pkg\\d1000\\inner")));
}

TEST_F(ListSubdirectoriesTest, LinkedDirectoriesAreListedAndALoopEnds) {
    drive.MakeDir("c:\\pkg\\a");
    drive.MakeDir("c:\\elsewhere\\sub");
    drive.MakeLink("c:\\pkg\\a\\loop", "c:\\pkg");
    drive.MakeLink("c:\\pkg\\linked", "c:\\elsewhere");

    // The loop is listed as a directory of a but not entered, since it leads back to the start.
    // The other link is entered, and sub appears under the link's path.
    EXPECT_THAT(
        walks.ListSubdirectories("c:\\pkg\\", false).paths,
        ElementsAre("c:\\pkg\\a", "c:\\pkg\\linked", "c:\\pkg\\a\\loop", "c:\\pkg\\linked\\sub"));
}

} // namespace
} // namespace storetest
