/*
 * Answers questions about package names and folders by combining the stored locations with
 * directory listings. PackageNameTaken checks the cheapest and firmest refusals first and tells
 * the user the reason itself, so a caller needs only the result. The lookups for installed
 * packages try the name with "_" for blanks before the name as given. FileInPackageList and
 * PackageFileNamed search the list of the loaded package in StoreState instead of the disk. The
 * directories in Locations must end in "\", because names are appended to them directly.
 */
#include "store/StoreQueries.h"

#include "platform/Case.h"
#include "platform/FileError.h"
#include "store/PathHelpers.h"

#include <vector>

namespace store {

namespace {

// A directory that can't be listed counts as one without entries, so the loops over it find
// nothing and StagingIsEmpty answers true for it.
std::vector<platform::DirEntry> ListOrNothing(platform::FileSystem& fileSystem,
                                              const std::string& dir) {
    try {
        return fileSystem.ListDirectory(dir);
    } catch (const platform::FileError&) {
        return {};
    }
}

} // namespace

std::string PackageNameExistsMessage(const std::string& category) {
    return "Package name already exists in " + category + ".  Please use another name.";
}

StoreQueries::StoreQueries(platform::FileSystem& fileSystem, ui::Prompter& prompter,
                           MainWindowLink& mainWindow, const Locations& locations,
                           const StoreState& state)
    : fileSystem_(fileSystem), prompter_(prompter), mainWindow_(mainWindow), locations_(locations),
      state_(state) {}

std::string StoreQueries::MSFSAircraftDir() const {
    return locations_.gMSFSDir + "aircraft\\";
}

bool StoreQueries::PackageNameTaken(const std::string& newName, const std::string& ownFolder) {
    if (IsWindowsDeviceName(newName)) {
        prompter_.MsgBox(kDeviceNameRefused, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return true;
    }
    // "My Plane" beside "My_Plane" would share one folder in the simulator.
    const std::string installedForm = SpacesToUnderscores(newName);
    // Both sides are compared with blanks as "_", so "my plane" clashes with an existing
    // "My_Plane". A clash in a category is final, with no choice for the user.
    for (const std::string& category : mainWindow_.CategoryListEntries()) {
        const std::string categoryDir = locations_.gStowholdDir + category + "\\";
        for (const platform::DirEntry& entry : ListOrNothing(fileSystem_, categoryDir)) {
            // ownFolder is compared as a full path, so a package may keep its own name or change
            // only its case or blanks, while the same name in another category still clashes.
            if (entry.isDirectory &&
                platform::EqualsIgnoringCase(SpacesToUnderscores(entry.name), installedForm) &&
                !platform::EqualsIgnoringCase(categoryDir + entry.name, ownFolder)) {
                prompter_.MsgBox(PackageNameExistsMessage(category), ui::MsgButtons::OK,
                                 ui::MsgIcon::Exclamation);
                return true;
            }
        }
    }
    for (const platform::DirEntry& entry : ListOrNothing(fileSystem_, MSFSAircraftDir())) {
        // Folder names are taken as they stand here: for "My Plane" both My Plane and My_Plane
        // match, but for "My_Plane" a folder My Plane does not.
        if (entry.isDirectory && (platform::EqualsIgnoringCase(entry.name, newName) ||
                                  platform::EqualsIgnoringCase(entry.name, installedForm))) {
            // The first matching folder settles the answer: OK allows the name and ends the
            // search, so the question is asked once at most.
            return prompter_.MsgBox(kPackageNameInMSFSQuestion, ui::MsgButtons::OKCancel,
                                    ui::MsgIcon::None) == ui::MsgAnswer::Cancel;
        }
    }
    return false;
}

std::string StoreQueries::FindInstalledAircraftDir(const std::string& packageName) {
    const std::string installedForm = SpacesToUnderscores(packageName);
    if (fileSystem_.Exists(MSFSAircraftDir() + installedForm)) {
        return installedForm;
    }
    if (fileSystem_.Exists(MSFSAircraftDir() + packageName)) {
        return packageName;
    }
    return {};
}

std::string StoreQueries::FindInstalledAircraftFile(const std::string& packageName,
                                                    const std::string& relPath) {
    // Each form is tested for the file itself, not just for its folder. With "My Plane" and
    // \panel\panel.cfg, a My_Plane folder that lacks the file doesn't stop the one under My Plane
    // from being found.
    for (const std::string& folder : {SpacesToUnderscores(packageName), packageName}) {
        const std::string path = MSFSAircraftDir() + folder + relPath;
        if (fileSystem_.IsFile(path)) {
            return path;
        }
    }
    return {};
}

bool StoreQueries::StagingIsEmpty() {
    return ListOrNothing(fileSystem_, locations_.gStagingDir).empty();
}

bool StoreQueries::SubDirExists(const std::string& parentDir, const std::string& name) {
    const std::string lowerName = platform::LowerCase(name);
    for (const platform::DirEntry& entry : ListOrNothing(fileSystem_, parentDir)) {
        if (entry.isDirectory && platform::LowerCase(entry.name) == lowerName) {
            return true;
        }
    }
    return false;
}

bool StoreQueries::FileInPackageList(const std::string& fileName) const {
    return !PackageFileNamed(fileName).empty();
}

std::string StoreQueries::PackageFileNamed(const std::string& fileName) const {
    // The list is in walk order, so of several files with the same bare name the one met first is
    // returned. Before any package is listed the loop has no entries and the result is empty.
    for (const std::string& file : state_.packageFileList.gPackageFiles.Filled()) {
        if (platform::EqualsIgnoringCase(GetLastPathPart(file, false), fileName)) {
            return file;
        }
    }
    return {};
}

} // namespace store
