#pragma once

#include "store/SlotList.h"
#include "store/StoreState.h"

#include <cstdint>
#include <string>

namespace store {

inline constexpr int kMaxCfgLines = 2000;
inline constexpr std::int32_t kNoAircraftCfgRead = -1;
// gAircraftTitle of an aircraft.cfg that holds several configurations.
inline constexpr const char* kMultiTitle = "MULTI";

// What the configuration readers found in the loaded package; one per session.
struct ReaderState {
    // alias= values of panel.cfg and sound.cfg, lower case, untrimmed; empty = own one.
    std::string gPanelAlias;
    std::string gSoundAlias;
    // Lower-case bitmap references of panel.cfg and oldpanel.cfg, 1-based; the first empty
    // entry ends the list.
    SlotList gPanelBitmaps{kDefaultMaxFiles};
    // The aircraft.cfg's title, trimmed, in the file's bytes (not re-encoded), or kMultiTitle.
    std::string gAircraftTitle;
    // The aircraft.cfg's lines 1..gCfgLineCount as bytes, leading spaces removed and leading
    // empty lines dropped; entries beyond the count mean nothing.
    SlotList gCfgLines{kMaxCfgLines};
    std::int32_t gCfgLineCount = kNoAircraftCfgRead;

    // Empty state before a package load: bitmaps sized to the file limit, no aircraft.cfg.
    void Reset(int maxFiles) {
        gPanelAlias.clear();
        gSoundAlias.clear();
        gPanelBitmaps.Reset(maxFiles);
        gAircraftTitle.clear();
        gCfgLines.Reset(kMaxCfgLines);
        gCfgLineCount = kNoAircraftCfgRead;
    }
};

} // namespace store
