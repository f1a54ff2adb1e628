#pragma once

#include "platform/FileSystem.h"

#include <string_view>
#include <vector>

namespace platform {

// Bytes taken apart into lines ending in CR LF, LF or CR; a last line without an ending
// has an empty one. No bytes: no lines.
std::vector<LineRecord> SplitLines(std::string_view bytes);

} // namespace platform
