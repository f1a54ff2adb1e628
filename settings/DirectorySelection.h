#pragma once

#include <string>

namespace settings {

// What the directory picker starts at and what it answered; the answer keeps its value
// between uses.
struct DirectorySelection {
    std::string gDirSelectStart;
    std::string gDirSelectResult;
};

} // namespace settings
