#pragma once

#include "transfers/ReferenceSearch.h"
#include "transfers/SharedGauges.h"
#include "transfers/TransferServices.h"

#include <string>

namespace transfers {

// Copies the loaded package into a new directory in one of the three locations, in the
// layout that location wants.
class PackageCopy {
public:
    PackageCopy(TransferServices services, ReferenceSearch& references, SharedGauges& gauges);

    // dest: the new package directory without a trailing "\", below the simulator
    // (<MSFS>aircraft\<package>), Staging (<Staging>aircraft\<package>) or the collection
    // (<Stowhold><category>\<package>). Below the simulator its blanks become "_"; on
    // success dest ends in "\". False, with the reason shown, when nothing was copied: an
    // existing or uncreatable target, a simulator without gauges directory, or a file of
    // the package that could not be copied (the partly built directory is then removed).
    bool CopyPackage(std::string& dest);

    // The install's Miscellaneous files: .fx into <MSFS>effects\ (only when it exists), .dll
    // into <MSFS>modules\, .dat into <MSFS>; a file of that name already there is kept.
    void InstallMiscFiles();

private:
    enum class Base { Simulator, Staging, Collection };
    struct Target;

    Base RecogniseBase(const std::string& dest) const;
    const std::string& BaseDir(Base base) const;
    // Copies the files of one kind into the package; false when one could not be copied.
    bool CopyKind(int kind, const Target& target);
    bool GaugeUsedByPackagePanel(const std::string& packageDir, const std::string& name);
    void CopyIntoSharedPlace(const std::string& from, const std::string& to);
    void RemovePartlyCopiedPackage(const std::string& dir);

    TransferServices s_;
    ReferenceSearch& references_;
    SharedGauges& gauges_;
};

} // namespace transfers
