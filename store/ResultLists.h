#pragma once

#include "store/FileSearch.h"
#include "store/SlotList.h"

#include <cstdint>
#include <string>

namespace store {

// The found files of the package load's current search group (lower-cased full paths in
// walk order), and the scratch list of the searches that still share it. gFoundCount is
// the index the next match goes to; it also counts matches that found the list full.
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

// The result of ListSubdirectories: full directory paths without a trailing "\", a parent
// before its sub-directories. gDirCount also counts directories that found the list full.
struct DirectoryList {
    SlotList gDirList;
    std::int32_t gDirCount = 1;

    void Reset(int capacity) {
        gDirList.Reset(capacity);
        gDirCount = 1;
    }
    void Append(std::string dir) {
        gDirList.Set(gDirCount, std::move(dir));
        ++gDirCount;
    }
};

// Every file of the loaded package, lower-cased full paths in walk order; written by the
// package loader only.
struct PackageFileList {
    SlotList gPackageFiles;
};

} // namespace store
