/*
 * Checks the text helpers for package paths and names with small tables of input and expected
 * result. The helpers are called with plain strings, so the tests need no drive and no fixture,
 * and each failure prints the input that caused it.
 */
#include "store/PathHelpers.h"

#include <gtest/gtest.h>

namespace {

struct LastPartCase {
    const char* path;
    bool twoLevels;
    const char* expected;
};

TEST(PathHelpers, GetLastPathPartKeepsATrailingBackslash) {
    const LastPartCase cases[] = {
        {R"(c:\a\b\file.bmp)", false, "file.bmp"},
        {R"(c:\a\b\file.bmp)", true, R"(b\file.bmp)"},
        {R"(c:\a\b\)", false, R"(b\)"},
        {R"(c:\a\b\)", true, R"(a\b\)"},
        {R"(c:\file.bmp)", false, "file.bmp"},
        {R"(c:\file.bmp)", true, R"(c:\file.bmp)"},
        {R"(c:\stage\ZIP_x.zip\)", false, R"(ZIP_x.zip\)"},
        {"file.bmp", false, "file.bmp"},
        {"", false, ""},
    };
    for (const LastPartCase& c : cases) {
        EXPECT_EQ(store::GetLastPathPart(c.path, c.twoLevels), c.expected)
            << c.path << (c.twoLevels ? " (two levels)" : "");
    }
}

// An empty path must stay empty, since a lone backslash would name a root directory. The blank at
// the end of "my dir " is kept.
TEST(PathHelpers, AddTrailingBackslashLeavesEmptyAndFinishedPaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {R"(c:\stage)", R"(c:\stage\)"},     {R"(c:\stage\)", R"(c:\stage\)"},
        {"c:", R"(c:\)"}, {R"(c:\my dir )", R"(c:\my dir \)"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(store::AddTrailingBackslash(path), expected) << path;
    }
}

// Characters are replaced one for one, so two blanks become two underscores. The way back is not
// exact: an underscore that was in the name from the start turns into a blank as well.
TEST(PathHelpers, BlanksAndUnderscoresSwapAndNothingElseChanges) {
    EXPECT_EQ(store::SpacesToUnderscores("My  Plane_2 ü"), "My__Plane_2_ü");
    EXPECT_EQ(store::UnderscoresToSpaces("My__Plane 2_ü"), "My  Plane 2 ü");
    EXPECT_EQ(store::SpacesToUnderscores(""), "");
    EXPECT_EQ(store::UnderscoresToSpaces("Cessna"), "Cessna");
}

// The whole name must match, in either case, so NULL and Console are ordinary names. COM and LPT
// need exactly one digit, and 0 is not accepted.
TEST(PathHelpers, RecognisesWindowsDeviceNames) {
    for (const char* name : {"NUL", "con", "Aux", "PRN", "COM1", "lpt9"}) {
        EXPECT_TRUE(store::IsWindowsDeviceName(name)) << name;
    }
    for (const char* name : {"NULL", "COM0", "COM10", "LPT", "Console"}) {
        EXPECT_FALSE(store::IsWindowsDeviceName(name)) << name;
    }
}

} // namespace
