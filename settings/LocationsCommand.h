#pragma once

#include "platform/FileSystem.h"
#include "platform/Shell.h"
#include "settings/LocationValidation.h"
#include "settings/SettingsFile.h"
#include "store/Locations.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

#include <string>

namespace settings {

inline constexpr const char* kLocationChangeMarkerName = "LocationChange";
inline constexpr const char* kLocationChangeMarkerText = "LocationChange\r\n";

// "The file <path> could not be written: <reason>.  ..." for the LocationChange marker.
std::string MarkerWriteFailedMessage(const std::string& path, const std::string& reason);
// "Stowhold Manager could not be started again (<program>).  ..."
std::string RestartFailedMessage(const std::string& program);

// File > Locations: the locations are entered again, and a new collection directory restarts
// the program, since the whole main window is built from the collection.
class LocationsCommand {
public:
    // ownExecutable: the Windows path of the program's own executable, started again after
    // the collection directory changed.
    LocationsCommand(platform::FileSystem& fileSystem, platform::Shell& shell,
                     ui::Prompter& prompter, ui::Forms& forms, store::Locations& locations,
                     SettingsFile& settingsFile, LocationValidation& validation,
                     std::string ownExecutable);

    // The handler of the main window's File > "&Locations". Ends the program (throws
    // ui::ProgramEnded) when the user gives up or after the restart was started.
    void mnuLocations_Click();

private:
    [[noreturn]] void RestartWithNewCollection();
    void WriteLocationChangeMarker();

    platform::FileSystem& fileSystem_;
    platform::Shell& shell_;
    ui::Prompter& prompter_;
    ui::Forms& forms_;
    store::Locations& locations_;
    SettingsFile& settingsFile_;
    LocationValidation& validation_;
    std::string ownExecutable_;
};

} // namespace settings
