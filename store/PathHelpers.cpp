/*
 * Text-only helpers for "\"-separated paths and package names; none of them looks at the disk.
 */
#include "store/PathHelpers.h"

#include "platform/Case.h"

#include <algorithm>

namespace store {

std::string AddTrailingBackslash(const std::string& path) {
    if (path.empty() || path.back() == '\\') {
        return path;
    }
    return path + '\\';
}

std::string GetLastPathPart(const std::string& path, bool bTwoLevels) {
    if (path.size() < 2) {
        return path;
    }
    std::size_t cut = path.rfind('\\', path.size() - 2);
    if (cut != std::string::npos && bTwoLevels) {
        // With the "\" at index 0 there is no earlier part, and cut - 1 would wrap round to search
        // the whole path.
        cut = cut == 0 ? std::string::npos : path.rfind('\\', cut - 1);
    }
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string SpacesToUnderscores(std::string s) {
    std::replace(s.begin(), s.end(), ' ', '_');
    return s;
}

std::string UnderscoresToSpaces(std::string s) {
    std::replace(s.begin(), s.end(), '_', ' ');
    return s;
}

bool IsWindowsDeviceName(const std::string& name) {
    const std::string upper = platform::FoldCase(name);
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") {
        return true;
    }
    // The digit range leaves COM0 and LPT0 usable.
    return upper.size() == 4 &&
           (upper.compare(0, 3, "COM") == 0 || upper.compare(0, 3, "LPT") == 0) &&
           upper[3] >= '1' && upper[3] <= '9';
}

} // namespace store
