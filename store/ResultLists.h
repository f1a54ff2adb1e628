#pragma once

#include "store/FileSearch.h"
#include "store/SlotList.h"

#include <cstdint>
#include <string>

namespace store {

// The found files of the package load's current search group (lower-cased full paths in
// walk order), which the component collector reads; written by the package load only.
// gFoundCount is the index the next match goes to; it also counts matches that found the
// list full.
struct FoundFileList {
    SlotList gFoundFiles;
    std::int32_t gFoundCount = 1;

    void Reset(int capacity) {
        gFoundFiles.Reset(capacity);
        gFoundCount = 1;
    }
    void Append(std::string path) {
        gFoundFiles.Set(gFoundCount, std::move(path));
        ++gFoundCount;
    }
    // What one search found, after what the list holds.
    void Append(FoundFiles found) {
        if (gFoundCount == 1) {
            gFoundCount += found.Count();
            gFoundFiles.Assign(std::move(found.paths));
            return;
        }
        for (std::string& path : found.paths) {
            Append(std::move(path));
        }
        gFoundCount += found.pastLimit;
    }
};

// Every file of the loaded package, lower-cased full paths in walk order; written by the
// package loader only.
struct PackageFileList {
    SlotList gPackageFiles;
};

} // namespace store
