#pragma once

#include "archives/ZipDirectory.h"

#include <cstdint>
#include <string>
#include <vector>
#include <zip.h>

namespace archives {

// A libzip source reading the archive of a file from prefix on, with the zeroed ranges (file
// offsets) read as zeros; null with error set when the file cannot be opened.
zip_source_t* CreateMendedFileSource(const std::string& hostPath, std::uint64_t prefix,
                                     std::vector<ByteRange> zeroed, zip_error_t* error);

} // namespace archives
