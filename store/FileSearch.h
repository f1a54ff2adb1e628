#pragma once

#include "store/LimitedPaths.h"

#include <cstdint>
#include <string>

namespace store {

// What a file must be to be found by FindPackageFiles.
enum SearchMode : std::int32_t {
    kByExtension = 0, // carries the extension pattern
    kByName = 1,      // is named pattern
    kAllFiles = 2,
    kCheckText = 3,    // *_check.txt
    kKeysText = 4,     // *_keys.txt
    kNotesText = 5,    // *_notes.txt
    kRefText = 6,      // *_ref.txt
    kChecklistCfg = 7, // *_check.cfg, *_checklist.cfg
};

// What one search looks for: a lower-case pattern in its mode. With pattern "bmp" in
// kByExtension mode, bmpPanelFlag picks the panel bitmaps, or else all other bitmaps.
struct FileSearch {
    std::string pattern;
    SearchMode mode = kAllFiles;
    bool bmpPanelFlag = false;
};

// What a search found: lower-cased full paths in walk order, at most the file limit
// gMaxFiles of them.
struct FoundFiles : LimitedPaths {
    // The first path found; empty when none was.
    std::string First() const { return paths.empty() ? std::string() : paths.front(); }
};

// A file as a search meets it.
struct ListedFile {
    // The directory as the walk spells it (the caller's, with lower-cased sub-directories
    // below it) followed by lowerName: what the probe, the picture test and the readers get.
    std::string walkPath;
    // The whole path lower-cased, as the results hold it.
    std::string lowerPath;
    // The bare name, lower-cased.
    std::string lowerName;
    // The path as the directories were enumerated (the quickest to look up).
    std::string spelledPath;
    // Its length when it was listed.
    std::uint64_t length = 0;
};

} // namespace store
