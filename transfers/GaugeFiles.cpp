#include "transfers/GaugeFiles.h"

#include "store/SearchMatch.h"

namespace transfers {

std::string SimulatorGaugesDir(store::PackageStore& packages) {
    return packages.GetLocations().gMSFSDir + "gauges\\";
}

std::vector<std::string> SimulatorGaugeFiles(store::PackageStore& packages) {
    // One walk serves both searches: every .gau file, then every .cab file, each in walk order.
    const auto files = packages.Walks().ListPackageFiles(SimulatorGaugesDir(packages));
    std::vector<std::string> gaugeFiles;
    for (const char* extension : {"gau", "cab"}) {
        for (const store::ListedFile& file : files) {
            if (store::MatchesSearch(file.lowerName, extension, store::kByExtension)) {
                gaugeFiles.push_back(file.lowerPath);
            }
        }
    }
    return gaugeFiles;
}

} // namespace transfers
