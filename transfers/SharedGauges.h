#pragma once

#include "transfers/ReferenceSearch.h"
#include "transfers/TransferServices.h"

#include <string>
#include <vector>

namespace transfers {

enum GaugeMode : int {
    kInstallGauges = 1,
    kRemoveGauges = 2,
};

// The loaded package's gauges in a shared gauges directory (<base>gauges\).
class SharedGauges {
public:
    SharedGauges(TransferServices services, ReferenceSearch& references);

    // base: the Staging or simulator directory, ending in "\". Install copies each gauge
    // that the directory does not hold yet (an existing one is neither overwritten nor
    // restored) and adds each gauge it placed to placed. Remove deletes each gauge that no
    // panel.cfg below <base>aircraft\ uses and that is not a stock gauge; call it after the
    // package's aircraft directory is gone. False when a gauge could not be placed, restored
    // or deleted, or was kept unchecked (each was reported); install stops at the first.
    bool InstallOrRemovePackageGauges(const std::string& base, int mode,
                                      std::vector<std::string>* placed = nullptr);

private:
    bool InstallGauge(const std::string& base, const std::string& source, const std::string& target,
                      std::vector<std::string>* placed);

    TransferServices s_;
    ReferenceSearch& references_;
};

} // namespace transfers
