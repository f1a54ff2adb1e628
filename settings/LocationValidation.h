#pragma once

#include "platform/FileSystem.h"
#include "settings/DirectoryChecks.h"
#include "settings/SettingsState.h"
#include "settings/frmLocations.h"
#include "store/Locations.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

namespace settings {

// Decides whether the three locations in use can be used, and keeps showing the Locations
// dialog until they can or the user gives up.
class LocationValidation {
public:
    LocationValidation(platform::FileSystem& fileSystem, ui::Prompter& prompter, ui::Forms& forms,
                       SettingsState& state, store::Locations& locations, DirectoryChecks& checks,
                       frmLocations& locationsDialog);

    // bForceDialog shows the dialog first and requires an empty Staging directory. True when
    // the three locations are valid; they are then stored in the profile in use. False when
    // the user gave up; the caller ends the program.
    bool ValidateLocations(bool bForceDialog);

private:
    bool LocationsValid(bool requireEmptyStaging);
    void UseLocationsAsWorkDirectories();

    platform::FileSystem& fileSystem_;
    ui::Prompter& prompter_;
    ui::Forms& forms_;
    SettingsState& state_;
    store::Locations& locations_;
    DirectoryChecks& checks_;
    frmLocations& locationsDialog_;
};

} // namespace settings
