/*
 * Tells the simulator's own gauge files from others and derives the key by which references to a
 * gauge are searched.
 */
#include "transfers/GaugeNames.h"

#include <algorithm>

namespace transfers {

bool IsStockGauge(std::string_view fileName) {
    return std::any_of(StockGaugeList.begin(), StockGaugeList.end(), [&](const StockGauge& g) {
        return g.match == StockGaugeMatch::Contains ? fileName.find(g.entry) != fileName.npos
                                                    : fileName == g.entry;
    });
}

std::string GaugeKey(const std::string& fileName) {
    // Without a "." the whole name is the key.
    return fileName.substr(0, fileName.find('.'));
}

} // namespace transfers
