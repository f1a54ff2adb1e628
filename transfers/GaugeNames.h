#pragma once

#include <array>
#include <string>
#include <string_view>

namespace transfers {

enum class StockGaugeMatch { Contains, Equals };

struct StockGauge {
    std::string_view entry;
    StockGaugeMatch match;
};

// The simulator's own gauges: never removed with a package and never listed as unused.
inline constexpr std::array<StockGauge, 20> StockGaugeList = {{
    {"generic.", StockGaugeMatch::Contains},
    {"cessna_182.", StockGaugeMatch::Contains},
    {"cessna_182_rg.", StockGaugeMatch::Contains},
    {"sopwith.", StockGaugeMatch::Contains},
    {"schweizer.", StockGaugeMatch::Contains},
    {"fw190a.gau", StockGaugeMatch::Equals},
    {"bf109e.gau", StockGaugeMatch::Equals},
    {"hurricane_1.gau", StockGaugeMatch::Equals},
    {"p47d.gau", StockGaugeMatch::Equals},
    {"p51d.gau", StockGaugeMatch::Equals},
    {"bendix_king_radios_open.gau", StockGaugeMatch::Equals},
    {"spitfire_mki.gau", StockGaugeMatch::Equals},
    {"a6m2_zero.gau", StockGaugeMatch::Equals},
    {"a6m5_zero.gau", StockGaugeMatch::Equals},
    {"cfs2hud.gau", StockGaugeMatch::Equals},
    {"f4f4_wildcat.gau", StockGaugeMatch::Equals},
    {"f6f3_hellcat.gau", StockGaugeMatch::Equals},
    {"minicontrols.gau", StockGaugeMatch::Equals},
    {"n1k2j_george.gau", StockGaugeMatch::Equals},
    {"p38f_lightning.gau", StockGaugeMatch::Equals},
}};

// fileName is a gauge's lower-case file name; compared exactly, case included.
bool IsStockGauge(std::string_view fileName);

// What a reference search looks for: the file name up to its first "." (abc for abc.gau).
std::string GaugeKey(const std::string& fileName);

} // namespace transfers
