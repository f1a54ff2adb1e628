#pragma once

#include "store/FileSearch.h"
#include "store/LimitedPaths.h"

namespace store {

// What a sub-directory listing found: full directory paths without a trailing "\" (the
// directory as the caller gave it, the names as enumerated), a parent before its
// sub-directories, at most the directory limit gDirMax of them.
struct FoundDirectories : LimitedPaths {};

// What a removal may touch below a directory: the directories of its tree and its files,
// each within its limit.
struct TreeContents {
    FoundDirectories directories;
    FoundFiles files;
};

} // namespace store
