#pragma once

#include "transfers/ReferenceSearch.h"
#include "transfers/TransferServices.h"

#include <string>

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
    // restored). Remove deletes each gauge that no panel.cfg below <base>aircraft\ uses and
    // that is not a stock gauge; call it after the package's aircraft directory is gone.
    void InstallOrRemovePackageGauges(const std::string& base, int mode);

private:
    void InstallGauge(const std::string& base, const std::string& source,
                      const std::string& target);

    TransferServices s_;
    ReferenceSearch& references_;
};

} // namespace transfers
