#pragma once

#include "store/SlotList.h"

#include <cstdint>
#include <string>

namespace store {

// The result of FindPackageFiles: lower-cased full paths in walk order. gFoundCount is the
// index the next match goes to; it also counts matches that found the list full.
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
