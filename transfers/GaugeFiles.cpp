#include "transfers/GaugeFiles.h"

#include "store/SearchMatch.h"

namespace transfers {

std::string SimulatorGaugesDir(store::PackageStore& packages) {
    return packages.GetLocations().gMSFSDir + "gauges\\";
}

std::vector<std::string> SimulatorGaugeFiles(store::PackageStore& packages) {
    // Listed without the package search, which would probe the loaded package's compression
    // on a simulator gauge.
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
