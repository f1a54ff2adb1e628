#pragma once

#include "store/PackageStore.h"

#include <string>
#include <vector>

namespace transfers {

// <MSFS>gauges\, where the simulator's gauges lie.
std::string SimulatorGaugesDir(store::PackageStore& packages);

// Lower-case full paths of every .gau file below the simulator's gauges directory, then
// every .cab file, each in walk order.
std::vector<std::string> SimulatorGaugeFiles(store::PackageStore& packages);

} // namespace transfers
