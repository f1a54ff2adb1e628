#pragma once

#include "transfers/ReferenceSearch.h"
#include "transfers/SharedGauges.h"
#include "transfers/TransferServices.h"

#include <string>
#include <vector>

namespace transfers {

// Copies the loaded package into a new directory in one of the three locations, in the
// layout that location wants.
class PackageCopy {
public:
    PackageCopy(TransferServices services, ReferenceSearch& references, SharedGauges& gauges);

    // dest: the new package directory without a trailing "\", below the simulator
    // (<MSFS>aircraft\<package>), Staging (<Staging>aircraft\<package>) or the collection
    // (<Stowhold><category>\<package>). Below the simulator its blanks become "_"; on
    // success dest ends in "\". False, with the reason shown, when the package was not
    // copied: an existing or uncreatable target or shared Staging directory, a simulator
    // without gauges directory, or a file that could not be copied or restored, into the
    // package or into a shared directory; the partly built directory and the shared files
    // this copy placed are then removed again.
    bool CopyPackage(std::string& dest);

    // The install's Miscellaneous files: .fx into <MSFS>effects\ (only when it exists), .dll
    // into <MSFS>modules\, .dat into <MSFS>; a file of that name already there is kept. Adds
    // each file it placed to placed; false at the first that could not be copied (reported).
    bool InstallMiscFiles(std::vector<std::string>& placed);

private:
    enum class Base { Simulator, Staging, Collection };
    struct Target;

    Base RecogniseBase(const std::string& dest) const;
    const std::string& BaseDir(Base base) const;
    // Copies the files of one kind into the package; false when one could not be copied.
    bool CopyKind(int kind, Target& target);
    bool GaugeUsedByPackagePanel(const std::string& packageDir, const std::string& name);
    // Copies a file into a shared directory and adds it to placed; false when it failed.
    bool CopyIntoSharedPlace(const std::string& from, const std::string& to,
                             std::vector<std::string>& placed);
    void RemovePartlyCopiedPackage(const Target& target);

    TransferServices s_;
    ReferenceSearch& references_;
    SharedGauges& gauges_;
};

} // namespace transfers
