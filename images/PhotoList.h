#pragma once

#include "images/PhotoTable.h"
#include "platform/FileSystem.h"
#include "store/PackageStore.h"

#include <string>

namespace images {

// Appends to table a row for each package directory of categoryDir (ending in "\"; the
// directory of category) that has files below its images directory, in the order of the
// package directories' names. Rows beyond the directory limit, and files of a row beyond it,
// are left out; an entry that cannot be read is passed over.
void BuildPhotoList(platform::FileSystem& fileSystem, store::PackageStore& packages,
                    const std::string& categoryDir, const std::string& category, PhotoTable& table);

} // namespace images
