/*
 * Builds the settings objects of a session around one shared state and picks up the restart marker
 * at start-up.
 */
#include "settings/Settings.h"

namespace settings {

// Members are built in declaration order and later ones hold references to earlier ones, so an
// object must be declared after those it uses. centerForm is copied until profileList_, its last
// user, moves it; a new user initialized after that would get the moved-from value.
Settings::Settings(SettingsServices services)
    : file_(services.fileSystem, services.prompter, state_, services.locations, services.storeState,
            services.mainWindow, services.screen),
      checks_(services.fileSystem, services.drives, services.prompter, services.walks),
      picker_(services.drives, services.fileSystem, services.forms, services.prompter,
              services.centerForm),
      locationsDialog_(state_, services.locations, services.forms, picker_, services.centerForm),
      validation_(services.fileSystem, services.prompter, services.forms, state_,
                  services.locations, checks_, locationsDialog_),
      command_(services.fileSystem, services.shell, services.prompter, services.forms,
               services.locations, file_, validation_, std::move(services.ownExecutable)),
      profileEditor_(state_, services.locations, checks_, picker_, services.forms,
                     services.prompter, services.centerForm),
      profileList_(state_, profileEditor_, services.forms, services.prompter,
                   std::move(services.centerForm)),
      forms_(services.forms), fileSystem_(services.fileSystem) {}

// gSettingsDir must be set by now. The marker counts by existing, whatever its content, and is
// deleted so that the next ordinary start is not taken for a restart.
void Settings::TakeLocationChangeMarker(store::FileRemoval& removal) {
    const std::string marker = state_.gSettingsDir + kLocationChangeMarkerName;
    state_.gLocationChangeRestart = fileSystem_.Exists(marker);
    if (state_.gLocationChangeRestart) {
        removal.DeleteFileForced(marker);
    }
}

} // namespace settings
