#pragma once

#include "platform/FileSystem.h"

#include <string>

namespace store {

// A file time in local time as the system's general date format shows it:
// "12/19/2026 3:04:05 AM" (month/day/year, 12-hour clock).
std::string GeneralDateText(platform::FileTime time);

} // namespace store
