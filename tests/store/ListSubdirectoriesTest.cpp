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

    EXPECT_THAT(ListDirs("C:\\PKG\\", false),
                ElementsAre("C:\\PKG\\Alpha", "C:\\PKG\\cee", "C:\\PKG\\Alpha\\Deep",
                            "C:\\PKG\\Alpha\\Deep\\Deeper"));
    EXPECT_THAT(ListDirs("C:\\PKG\\", true), ElementsAre("C:\\PKG\\Alpha", "C:\\PKG\\cee"));
    EXPECT_EQ(state.directoryList.gDirCount, 3);

    EXPECT_THAT(ListDirs("c:\\pkg\\cee\\", true), IsEmpty());
    EXPECT_EQ(state.directoryList.gDirCount, 1);
}

TEST_F(ListSubdirectoriesTest, DirectoriesBeyondTheLimitAreCountedButNotStored) {
    drive.MakeDir("c:\\pkg\\a");
    drive.MakeDir("c:\\pkg\\b");
    drive.MakeDir("c:\\pkg\\c");
    state.gDirMax = 2;

    EXPECT_THAT(ListDirs("c:\\pkg\\", false), ElementsAre("c:\\pkg\\a", "c:\\pkg\\b"));
    EXPECT_EQ(state.directoryList.gDirCount, 4);
}

TEST_F(ListSubdirectoriesTest, AllSubdirectoriesAreListedButOnlyAThousandEntered) {
    for (int i = 0; i <= 1000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "c:\\pkg\\d%04d\\inner", i);
        drive.MakeDir(name);
    }
    state.gDirMax = 3000;

    const std::vector<std::string> dirs = ListDirs("c:\\pkg\\", false);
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

    EXPECT_THAT(
        ListDirs("c:\\pkg\\", false),
        ElementsAre("c:\\pkg\\a", "c:\\pkg\\linked", "c:\\pkg\\a\\loop", "c:\\pkg\\linked\\sub"));
}

} // namespace
} // namespace storetest
