/*
 * Repairs the profile table and the current row index, then copies that row into the values the
 * program runs with. It has to run after the settings are read, since the index from the file is
 * unchecked until here. Rows without a name lose their other cells, so a free row is entirely
 * empty.
 */
#include "settings/SettingsFile.h"

#include <optional>

namespace settings {

void SettingsFile::NormalizeProfiles() {
    if (state_.gCurrentProfile < 0 || state_.gCurrentProfile >= kProfileCount) {
        state_.gCurrentProfile = 0;
    }
    std::optional<int> firstNamedRow;
    for (int row = 0; row < kProfileCount; ++row) {
        if (state_.Cell(row, kProfileName).empty()) {
            for (const ProfileColumn column :
                 {kProfileStagingDir, kProfileStowholdDir, kProfileMSFSDir, kProfileFirstPackage}) {
                state_.Cell(row, column).clear();
            }
        } else if (!firstNamedRow) {
            firstNamedRow = row;
        }
    }
    if (state_.gCurrentProfile > 0 && !firstNamedRow) {
        state_.gCurrentProfile = 0;
    }
    // Index 0 gives way to the first named row: 12 with rows 2 and 5 named becomes 0 above, then 2
    // here. A nonzero index stays, even if its own row is unnamed.
    if (firstNamedRow && state_.gCurrentProfile == 0) {
        state_.gCurrentProfile = *firstNamedRow;
    }
    const int row = state_.gCurrentProfile;
    if (state_.Cell(row, kProfileName).empty()) {
        state_.Cell(row, kProfileName) = kDefaultProfileName;
    }
    locations_.gStagingDir = state_.Cell(row, kProfileStagingDir);
    locations_.gStowholdDir = state_.Cell(row, kProfileStowholdDir);
    locations_.gMSFSDir = state_.Cell(row, kProfileMSFSDir);
    state_.gFirstPackage = state_.Cell(row, kProfileFirstPackage);
}

} // namespace settings
