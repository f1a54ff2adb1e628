#include "platform/Case.h"

#include "platform/Encoding.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct CaseRow {
    const char* text;
    const char* folded;
    const char* lowered;
};

TEST(CaseMapping, SimpleUpperAndLowerCasePerCharacter) {
    const CaseRow rows[] = {
        {"Panel.CFG", "PANEL.CFG", "panel.cfg"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9"}, // été
        {"stra\xC3\x9F"
         "e",
         "STRA\xC3\x9F"
         "E",
         "stra\xC3\x9F"
         "e"},                                                        // ß keeps one letter
        {"\xD0\x9F\xD0\xB0", "\xD0\x9F\xD0\x90", "\xD0\xBF\xD0\xB0"}, // Cyrillic Па
        {"a_1 [b]", "A_1 [B]", "a_1 [b]"},
    };
    for (const CaseRow& row : rows) {
        EXPECT_EQ(platform::FoldCase(row.text), row.folded) << row.text;
        EXPECT_EQ(platform::LowerCase(row.text), row.lowered) << row.text;
    }
    EXPECT_TRUE(platform::EqualsIgnoringCase("GAUGES\\Cessna.GAU", "gauges\\cessna.gau"));
    EXPECT_FALSE(platform::EqualsIgnoringCase("a.gau", "a.gau "));
}

TEST(CaseMapping, BytesThatAreNotUtf8AreReadAsWindows1252) {
    // 0xE9 alone is "é" in Windows-1252; 0x80 is the euro sign; 0x8D has no character.
    EXPECT_EQ(platform::DecodeText("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(platform::DecodeText("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(platform::DecodeText("\x8D"), "\xC2\x8D");
    // An overlong form and a lone continuation byte are not UTF-8 either.
    EXPECT_EQ(platform::DecodeText("\xC0\xAF"), "\xC3\x80\xC2\xAF");
    EXPECT_EQ(platform::DecodeText("a\xA9"
                                   "b"),
              "a\xC2\xA9"
              "b");
    // Well-formed UTF-8 stays as it is, also next to a stray byte.
    EXPECT_EQ(platform::DecodeText("\xC3\xA9\xE9"), "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(platform::FoldCase("caf\xE9"), "CAF\xC3\x89");
    EXPECT_EQ(platform::LowerCase("\x8A"), "\xC5\xA1"); // Š
}

TEST(CaseMapping, Windows1252EncodingWhereTheTextHasOne) {
    EXPECT_EQ(platform::EncodeCp1252("caf\xC3\xA9 \xE2\x82\xAC"), std::string("caf\xE9 \x80"));
    EXPECT_EQ(platform::EncodeCp1252("\xD0\x9F"), std::nullopt);
}

TEST(Collation, FoldedOrdinalOrderThenFullText) {
    std::vector<std::string> names = {"b.txt", "B.txt", "a_b", "A", "aB", "Ab", "\xC3\xA9", "Z"};
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return platform::CollateLess(a, b);
    });
    // "_" comes after the letters, as in the upper-cased ordinal order of NTFS.
    const std::vector<std::string> expected = {"A",     "Ab",    "aB", "a_b",
                                               "B.txt", "b.txt", "Z",  "\xC3\xA9"};
    EXPECT_EQ(names, expected);
}

} // namespace
