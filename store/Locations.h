#pragma once

#include <string>

namespace store {

// The three locations and the program directory, each ending in "\" once set.
struct Locations {
    std::string gStagingDir;
    std::string gStowholdDir;
    std::string gMSFSDir;
    std::string gAppDir;
};

} // namespace store
