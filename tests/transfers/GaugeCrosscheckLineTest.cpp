/*
 * Runs GaugeLineName over a table of panel.cfg lines; nullopt means the line names no gauge at
 * all, while an empty string means a gauge line whose name is blank.
 */
#include "transfers/GaugeCrosscheckLine.h"

#include <gtest/gtest.h>

namespace transferstest {
namespace {

struct GaugeLineCase {
    const char* line;
    std::optional<std::string> name;
};

class GaugeCrosscheckLineTest : public ::testing::TestWithParam<GaugeLineCase> {};

TEST_P(GaugeCrosscheckLineTest, NamesTheGaugeOfAGaugeLineOnly) {
    EXPECT_EQ(transfers::GaugeLineName(GetParam().line), GetParam().name) << GetParam().line;
}

// The name ends at the first "!", or at the first comma when there is no "!", and is then trimmed
// and lower-cased. So "gauge09=a,b!c" gives "a,b", but "gauge06=bendix_king_radio,10,200" stops at
// the comma.
INSTANTIATE_TEST_SUITE_P(
    PanelCfgLines, GaugeCrosscheckLineTest,
    ::testing::Values(
        GaugeLineCase{"Gauge05= Cessna!Airspeed, 10,20", "cessna"},
        GaugeLineCase{"    GAUGE05=Cessna!Airspeed, 10,20", "cessna"},
        GaugeLineCase{"gauge06=bendix_king_radio,10,200", "bendix_king_radio"},
        GaugeLineCase{"gauge07=plain", "plain"},
        GaugeLineCase{"gauge08 = spaced ! needle, 1,2 ", "spaced"},
        GaugeLineCase{"gauge09=a,b!c", "a,b"}, GaugeLineCase{"\tgauge10=\tTabbed!x", "tabbed"},
        GaugeLineCase{"gauge11=", ""}, GaugeLineCase{"gauge12=  !needle", ""},
        GaugeLineCase{"gauge12=sub\\Inner!needle", "sub\\inner"},
        GaugeLineCase{"//gauge07=x!y", std::nullopt}, GaugeLineCase{"; gauge07=x!y", std::nullopt},
        GaugeLineCase{"gauge13", std::nullopt}, GaugeLineCase{"file=gauge.bmp", std::nullopt},
        GaugeLineCase{"[Vcockpit01]", std::nullopt}, GaugeLineCase{"", std::nullopt}));

} // namespace
} // namespace transferstest
