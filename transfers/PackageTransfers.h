/*
 * Bundles one session's reference search, shared gauge handling and package copy into a single
 * object, and forwards calls to them. The gauges and the copy both work through the one search
 * held here, so batches opened on it are seen by each of them.
 */
#pragma once

#include "transfers/PackageCopy.h"
#include "transfers/ReferenceSearch.h"
#include "transfers/SharedGauges.h"
#include "transfers/TransferServices.h"

#include <string>

namespace transfers {

// The package copy, the shared gauges and the reference search of one session.
class PackageTransfers {
public:
    explicit PackageTransfers(TransferServices services)
        : references_(services), gauges_(services, references_),
          copy_(services, references_, gauges_) {}
    // The gauges and the copy hold references to members of this object; a copied object's parts
    // would still point into the one it came from.
    PackageTransfers(const PackageTransfers&) = delete;
    PackageTransfers& operator=(const PackageTransfers&) = delete;

    bool CopyPackage(std::string& dest) { return copy_.CopyPackage(dest); }
    bool InstallOrRemovePackageGauges(const std::string& base, int mode) {
        return gauges_.InstallOrRemovePackageGauges(base, mode);
    }
    bool FindReferencesInFiles(const std::string& dir, const std::string& fileName,
                               const std::string& needle, bool listHits, bool gaugeLinesOnly) {
        return references_.FindReferencesInFiles(dir, fileName, needle, listHits, gaugeLinesOnly);
    }

    ReferenceSearch& References() { return references_; }

private:
    // Must stay the first member: members are built in declaration order, and the two below take a
    // reference to this one.
    ReferenceSearch references_;
    SharedGauges gauges_;
    PackageCopy copy_;
};

} // namespace transfers
