#pragma once

#include "platform/DriveMap.h"
#include "platform/FileSystem.h"
#include "platform/Screen.h"
#include "platform/Shell.h"
#include "settings/CenterFormFunction.h"
#include "settings/DirectoryChecks.h"
#include "settings/DirectoryPicker.h"
#include "settings/LocationValidation.h"
#include "settings/LocationsCommand.h"
#include "settings/MainWindowGeometry.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsState.h"
#include "settings/frmLocationProfileModify.h"
#include "settings/frmLocationProfiles.h"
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
    CenterFormFunction centerForm;
    // The Windows path of the program's own executable, started again by the restart.
    std::string ownExecutable;
    // The drives the directory picker offers; a drive picked there becomes the current drive.
    platform::DriveMap& drives;
};

// The settings and locations of one session: sx.ini, the profiles, the validation of the
// three locations, the Locations dialog, the profile windows, the directory picker and the
// File > Locations and File > Location profiles commands.
class Settings {
public:
    explicit Settings(SettingsServices services);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    SettingsState& State() { return state_; }
    frmLocations& LocationsDialog() { return locationsDialog_; }
    DirectoryChecks& Checks() { return checks_; }
    DirectoryPicker& Picker() { return picker_; }
    frmLocationProfiles& ProfileList() { return profileList_; }
    frmLocationProfileModify& ProfileEditor() { return profileEditor_; }

    bool ReadSettings() { return file_.ReadSettings(); }
    void NormalizeProfiles() { file_.NormalizeProfiles(); }
    void SaveSettings() { file_.SaveSettings(); }

    // Sets gLocationChangeRestart when gSettingsDir + "LocationChange" exists, and deletes it.
    void TakeLocationChangeMarker(store::FileRemoval& removal);

    bool ValidateLocations(bool bForceDialog) {
        return validation_.ValidateLocations(bForceDialog);
    }
    void mnuLocations_Click() { command_.mnuLocations_Click(); }
    // The main window's File > "Location &profiles": nothing is refreshed afterwards, since
    // the profile in use cannot be changed there.
    void mnuLocationProfiles_Click() { forms_.ShowModal(profileList_); }

private:
    SettingsState state_;
    SettingsFile file_;
    DirectoryChecks checks_;
    DirectoryPicker picker_;
    frmLocations locationsDialog_;
    LocationValidation validation_;
    LocationsCommand command_;
    frmLocationProfileModify profileEditor_;
    frmLocationProfiles profileList_;
    ui::Forms& forms_;
    platform::FileSystem& fileSystem_;
};

} // namespace settings
