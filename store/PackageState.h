#pragma once

#include "store/ComponentTable.h"
#include "store/SortBuffer.h"

#include <cstdint>

namespace store {

// The loaded package as the last load left it; rebuilt by every load.
struct PackageState {
    ComponentTable gComponentFiles;
    // The package's size in Meg (1 Meg = 1,024,000 bytes).
    std::int32_t gPackageSizeMb = 0;
    bool gPackageCompressed = false;
    // The package has a .bmp or .gau file, so compression applies to it.
    bool gPackageCompressible = false;
    // Entry of the Images column whose picture is shown; 0 for none.
    std::int32_t gCurrentImage = 0;
    SortBuffer lstHandleDups;
};

} // namespace store
