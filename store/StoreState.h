#pragma once

#include "store/ResultLists.h"

#include <cstdint>
#include <string>

namespace store {

inline constexpr int kDefaultMaxFiles = 5000;
inline constexpr int kDefaultDirMax = 500;

// What the result of the load's one compression test says.
enum CompressProbe : std::int32_t {
    kNotProbed = 0,
    kProbedCompressed = 1,
    kProbedNotCompressed = 2,
};

// The package store's shared lists, limits and walk results; one per session.
struct StoreState {
    int gMaxFiles = kDefaultMaxFiles;
    int gDirMax = kDefaultDirMax;

    FoundFileList foundFileList{SlotList(kDefaultMaxFiles)};
    PackageFileList packageFileList{SlotList(kDefaultMaxFiles)};

    std::int32_t gCompressProbe = kNotProbed;
    // First word of the package's compression marker; empty until one is read.
    std::string gCompressedSizeMb;
};

} // namespace store
