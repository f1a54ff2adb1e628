#pragma once

#include <array>
#include <string>

namespace settings {

inline constexpr int kProfileCount = 10;
inline constexpr int kProfileColumns = 5;

// Columns of a location profile row.
enum ProfileColumn : int {
    kProfileName = 0, // empty marks a free row
    kProfileStagingDir = 1,
    kProfileStowholdDir = 2,
    kProfileMSFSDir = 3,
    kProfileFirstPackage = 4,
};

// Ten location profiles, rows 0 to 9; the row is the digit of the profile keys in sx.ini.
using LocationProfileTable = std::array<std::array<std::string, kProfileColumns>, kProfileCount>;

inline constexpr const char* kDefaultProfileName = "A Location Profile";

// The settings kept in sx.ini besides the locations and the limits, and the restart flag.
struct SettingsState {
    // The directory of sx.ini and the LocationChange marker, ending in "\\".
    std::string gSettingsDir;
    LocationProfileTable gLocationProfiles;
    int gCurrentProfile = 0;
    bool gAskForLocations = false;
    std::string gLastZipDir;
    // Column 4 of the row in use, as start-up found it.
    std::string gFirstPackage;

    // The package-list window, in twips.
    int gListTop = 0;
    int gListLeft = 0;
    int gListHeight = 0;
    int gListWidth = 0;

    // Set at start-up when the LocationChange marker existed; never reset during the run.
    bool gLocationChangeRestart = false;

    std::string& Cell(int row, ProfileColumn column) { return gLocationProfiles[row][column]; }
    const std::string& Cell(int row, ProfileColumn column) const {
        return gLocationProfiles[row][column];
    }
};

} // namespace settings
