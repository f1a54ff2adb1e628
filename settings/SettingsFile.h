#pragma once

#include "platform/FileSystem.h"
#include "platform/Screen.h"
#include "settings/MainWindowGeometry.h"
#include "settings/SettingsState.h"
#include "store/Locations.h"
#include "store/StoreState.h"
#include "ui/Prompter.h"

#include <string>

namespace settings {

// sx.ini in the settings directory: read once at start-up, written whole at every orderly end
// and before the restart after a change of the collection directory. A file that cannot be
// read or written is reported and the program goes on.
class SettingsFile {
public:
    SettingsFile(platform::FileSystem& fileSystem, ui::Prompter& prompter, SettingsState& state,
                 store::Locations& locations, store::StoreState& storeState,
                 MainWindowGeometry& mainWindow, const platform::Screen& screen);

    // Sets the defaults, then reads gSettingsDir + "sx.ini" and applies the main window's
    // position and size to it as they are read. False when the file does not exist.
    bool ReadSettings();

    // Makes the profile table and gCurrentProfile consistent and copies the row in use into
    // the three locations and gFirstPackage.
    void NormalizeProfiles();

    // Writes sx.ini anew from memory; writes nothing while one of the three locations is
    // empty. A reader sees the old file or the new one, never a part of it; a failed write is
    // reported and leaves the old file as it was.
    void SaveSettings();

    std::string Path() const;
    // The settings directory, which also holds the LocationChange marker.
    const std::string& Directory() const { return state_.gSettingsDir; }

private:
    void SetDefaults();
    void ReadLine(const std::string& line);
    void ReadProfileLine(const std::string& line, std::size_t equals);
    void ReadSettingLine(const std::string& key, const std::string& value);
    std::string SettingsText();
    std::string DirectoryValue(int row, ProfileColumn column) const;

    platform::FileSystem& fileSystem_;
    ui::Prompter& prompter_;
    SettingsState& state_;
    store::Locations& locations_;
    store::StoreState& storeState_;
    MainWindowGeometry& mainWindow_;
    const platform::Screen& screen_;
};

} // namespace settings
