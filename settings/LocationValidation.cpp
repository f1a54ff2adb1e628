/*
 * Brings the user to a usable set of locations and stores it in the current profile.
 * ValidateLocations alternates between checking the locations and showing the dialog until they
 * pass or the user gives up. Each pass first hands the directories to the file system, then checks
 * them one by one, and compares them with each other once each is usable alone.
 */
#include "settings/LocationValidation.h"

#include "settings/LocationMessages.h"
#include "settings/LocationNesting.h"

namespace settings {

LocationValidation::LocationValidation(platform::FileSystem& fileSystem, ui::Prompter& prompter,
                                       ui::Forms& forms, SettingsState& state,
                                       store::Locations& locations, DirectoryChecks& checks,
                                       frmLocations& locationsDialog)
    : fileSystem_(fileSystem), prompter_(prompter), forms_(forms), state_(state),
      locations_(locations), checks_(checks), locationsDialog_(locationsDialog) {}

bool LocationValidation::ValidateLocations(bool bForceDialog) {
    // gLocationChangeRestart holds back just this first, unforced dialog; locations that fail the
    // checks still lead to it below.
    if (bForceDialog || (state_.gAskForLocations && !state_.gLocationChangeRestart)) {
        forms_.ShowModal(locationsDialog_);
    }
    // A forced dialog also demands an empty Staging directory, and keeps demanding it on every
    // retry.
    while (!LocationsValid(bForceDialog)) {
        if (prompter_.MsgBox(kContinueLocationEntryQuestion, ui::MsgButtons::YesNo,
                             ui::MsgIcon::None) != ui::MsgAnswer::Yes) {
            return false;
        }
        forms_.ShowModal(locationsDialog_);
    }
    // Reached only with valid locations, so giving up leaves the profile's row as it was.
    const int row = state_.gCurrentProfile;
    state_.Cell(row, kProfileStagingDir) = locations_.gStagingDir;
    state_.Cell(row, kProfileStowholdDir) = locations_.gStowholdDir;
    state_.Cell(row, kProfileMSFSDir) = locations_.gMSFSDir;
    return true;
}

// Every check runs, so one pass can show a message for each directory.
bool LocationValidation::LocationsValid(bool requireEmptyStaging) {
    // Must come before the checks, which may create directories, and is repeated on each pass
    // because the dialog may have changed the locations.
    UseLocationsAsWorkDirectories();
    // The results are kept apart because joining the calls with && would stop at the first
    // failure.
    const bool stagingValid = checks_.CheckStagingDir(locations_.gStagingDir, requireEmptyStaging);
    const bool stowholdValid = checks_.CheckStowholdDir(locations_.gStowholdDir);
    const bool msfsValid = checks_.CheckMSFSDir(locations_.gMSFSDir);
    if (!stagingValid || !stowholdValid || !msfsValid) {
        return false;
    }
    const std::vector<std::string> conflicts = LocationConflicts(
        locations_.gStagingDir, locations_.gStowholdDir, locations_.gMSFSDir, locations_.gAppDir);
    for (const std::string& conflict : conflicts) {
        prompter_.MsgBox(conflict, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    }
    return conflicts.empty();
}

// A link at or above a location is where the user keeps it: the locations are created and
// worked in through such a link.
void LocationValidation::UseLocationsAsWorkDirectories() {
    std::vector<std::string> dirs;
    for (const std::string* dir : {&locations_.gStagingDir, &locations_.gStowholdDir,
                                   &locations_.gMSFSDir, &locations_.gAppDir}) {
        // An empty location is left out here; for the three the user enters, the checks then
        // report it.
        if (!dir->empty()) {
            dirs.push_back(*dir);
        }
    }
    fileSystem_.SetWorkDirectories(dirs);
}

} // namespace settings
