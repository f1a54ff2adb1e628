#include "aircraftcfg/EscapeText.h"

#include <gtest/gtest.h>

namespace aircraftcfgtest {
namespace {

using aircraftcfg::EscapeText;

TEST(EscapeText, WritesFreeTextOnOneLineAndReadsItBack) {
    const struct {
        const char* typed;
        const char* escaped;
        const char* readBack;
    } cases[] = {
        {"Two seats\r\na/b; c", "Two seats\\na\\/b\\s c", "Two seats\r\na/b; c"},
        // Line breaks as the box may give them: LF only, CR only.
        {"one\ntwo\n\nthree", "one\\ntwo\\n\\nthree", "one\r\ntwo\r\n\r\nthree"},
        {"one\rtwo", "one\\ntwo", "one\r\ntwo"},
        {"Cruise:\t120 kts", "Cruise:\\t120 kts", "Cruise:\t120 kts"},
        {"//;;", "\\/\\/\\s\\s", "//;;"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string text = c.typed;
        EXPECT_EQ(EscapeText(text, false), c.escaped);
        EXPECT_EQ(text, c.escaped);
        EXPECT_EQ(EscapeText(text, true), c.readBack);
        EXPECT_EQ(text, c.readBack);
    }
}

// Each sequence is replaced until none is left, so a "\/" formed by a replacement goes too.
TEST(EscapeText, ReadingReplacesUntilNoSequenceIsLeft) {
    std::string text = "a\\\\//b";
    EXPECT_EQ(EscapeText(text, true), "a//b");
}

} // namespace
} // namespace aircraftcfgtest
