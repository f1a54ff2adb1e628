#pragma once

#include "platform/FileSystem.h"
#include "store/Locations.h"
#include "store/MainWindowLink.h"
#include "store/StoreState.h"
#include "ui/Prompter.h"

#include <string>

namespace store {

// "Package name already exists in <category>.  Please use another name."
std::string PackageNameExistsMessage(const std::string& category);
inline constexpr const char* kDeviceNameRefused =
    "This name is reserved by Windows for a device and cannot be used for a package.  Please "
    "use another name.";
inline constexpr const char* kPackageNameInMSFSQuestion =
    "Package name already exists in MSFS.  This is OK if this package was imported from MSFS "
    "because the name has to be the same so that you can uninstall it.  Otherwise, select "
    "Cancel and use another name.";

// Questions asked of the locations on disk: is a name free, is a package installed, is
// Staging empty. Each looks at the disk afresh.
class StoreQueries {
public:
    StoreQueries(platform::FileSystem& fileSystem, ui::Prompter& prompter,
                 MainWindowLink& mainWindow, const Locations& locations, const StoreState& state);

    // True when newName must not be used: Windows keeps it for a device, a category holds a
    // package of that name (or of the same name with blanks as "_"), or the user cancels the
    // use of a name that the simulator holds. ownFolder, the directory of a package being
    // renamed (without a trailing "\"), does not count as taken.
    bool PackageNameTaken(const std::string& newName, const std::string& ownFolder = {});

    // The folder under <MSFS>aircraft\ that holds the package, the form with blanks as "_"
    // first; empty when the package is not installed.
    std::string FindInstalledAircraftDir(const std::string& packageName);
    // The full path of the installed package's file relPath ("\panel\panel.cfg"), the form
    // with blanks as "_" first; empty when no installed form has that file.
    std::string FindInstalledAircraftFile(const std::string& packageName,
                                          const std::string& relPath);

    bool StagingIsEmpty();
    // parentDir ends in "\"; name is compared ignoring case.
    bool SubDirExists(const std::string& parentDir, const std::string& name);
    // True when a file of the loaded package has the bare name fileName, ignoring case.
    bool FileInPackageList(const std::string& fileName) const;
    // The path, as the last load listed it, of the package's first file with the bare name
    // fileName, ignoring case; empty when it has none.
    std::string PackageFileNamed(const std::string& fileName) const;

private:
    std::string MSFSAircraftDir() const;

    platform::FileSystem& fileSystem_;
    ui::Prompter& prompter_;
    MainWindowLink& mainWindow_;
    const Locations& locations_;
    const StoreState& state_;
};

} // namespace store
