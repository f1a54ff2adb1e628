/*
 * Checks how a line of a cfg file is matched against a key and how blanks around its value are
 * removed. The table feeds lines to CfgKeyValue, which yields the text after the equals sign or no
 * value; trimming is a separate step with its own checks.
 */
#include "store/CfgKeyRule.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct KeyCase {
    const char* line;
    const char* key;
    // An empty string means the key is there without a value, as in "title="; nullopt means the
    // line does not hold the key.
    std::optional<std::string> value;
};

class CfgKeyRuleTest : public testing::TestWithParam<KeyCase> {};

TEST_P(CfgKeyRuleTest, MatchesKeysAsTheSimulatorReadsThem) {
    const KeyCase& c = GetParam();
    const auto value = store::CfgKeyValue(c.line, c.key);
    // Must come first and end the test on a mismatch, because *c.value below needs a value on both
    // sides.
    ASSERT_EQ(value.has_value(), c.value.has_value()) << c.line;
    if (value) {
        EXPECT_EQ(std::string(*value), *c.value) << c.line;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, CfgKeyRuleTest,
                         testing::Values(KeyCase{"title=Cessna 172", "title", "Cessna 172"},
                                         KeyCase{"TITLE=Cessna", "title", "Cessna"},
                                         KeyCase{"title\t\t= Some Aircraft", "title",
                                                 " Some Aircraft"},
                                         KeyCase{"  \ttexture = hires", "texture", " hires"},
                                         KeyCase{"title=", "title", ""},
                                         KeyCase{"atc_id_color=0xffffffff", "atc_id", std::nullopt},
                                         KeyCase{"atc_id\t=N123AB", "atc_id", "N123AB"},
                                         KeyCase{"title", "title", std::nullopt},
                                         KeyCase{"title x=y", "title", std::nullopt},
                                         KeyCase{"; title=Commented", "title", std::nullopt},
                                         KeyCase{"", "title", std::nullopt}));

TEST(CfgKeyValueTrim, TrimsBlanksAndTabsOnBothSides) {
    EXPECT_EQ(store::TrimCfgValue(" \tSome Aircraft \t"), "Some Aircraft");
    EXPECT_EQ(store::TrimCfgValue(" \t "), "");
    // Just the front is stripped here; the blank at the end stays.
    EXPECT_EQ(store::WithoutLeadingCfgBlanks("\t title=x "), "title=x ");
}

} // namespace
