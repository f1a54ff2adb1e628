#pragma once

#include "platform/FileSystem.h"
#include "platform/Screen.h"
#include "platform/Shell.h"
#include "settings/DirectoryChecks.h"
#include "settings/LocationValidation.h"
#include "settings/LocationsCommand.h"
#include "settings/MainWindowGeometry.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsState.h"
#include "settings/frmLocations.h"
#include "store/DirectoryWalks.h"
#include "store/FileRemoval.h"
#include "store/Locations.h"
#include "store/StoreState.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

#include <string>

namespace settings {

// The services the settings and locations subsystem works with; all must outlive it.
struct SettingsServices {
    platform::FileSystem& fileSystem;
    platform::Shell& shell;
    ui::Prompter& prompter;
    ui::Forms& forms;
    const platform::Screen& screen;
    store::Locations& locations;
    store::StoreState& storeState;
    store::DirectoryWalks& walks;
    MainWindowGeometry& mainWindow;
    frmLocations::CenterFormFunction centerForm;
    // The Windows path of the program's own executable, started again by the restart.
    std::string ownExecutable;
};

// The settings and locations of one session: sx.ini, the profiles, the validation of the
// three locations, the Locations dialog and the File > Locations command.
class Settings {
public:
    explicit Settings(SettingsServices services);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    SettingsState& State() { return state_; }
    frmLocations& LocationsDialog() { return locationsDialog_; }
    DirectoryChecks& Checks() { return checks_; }

    bool ReadSettings() { return file_.ReadSettings(); }
    void NormalizeProfiles() { file_.NormalizeProfiles(); }
    void SaveSettings() { file_.SaveSettings(); }

    // Sets gLocationChangeRestart when gAppDir + "LocationChange" exists, and deletes it.
    void TakeLocationChangeMarker(store::FileRemoval& removal);

    bool ValidateLocations(bool bForceDialog) {
        return validation_.ValidateLocations(bForceDialog);
    }
    void mnuLocations_Click() { command_.mnuLocations_Click(); }

private:
    SettingsState state_;
    SettingsFile file_;
    DirectoryChecks checks_;
    frmLocations locationsDialog_;
    LocationValidation validation_;
    LocationsCommand command_;
    platform::FileSystem& fileSystem_;
    store::Locations& locations_;
};

} // namespace settings
