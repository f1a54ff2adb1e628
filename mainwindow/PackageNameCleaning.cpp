#include "mainwindow/PackageNameCleaning.h"

#include "platform/Case.h"

#include <string_view>

namespace mainwindow {

std::string CleanPackageName(const std::string& name) {
    std::string cleaned = name;
    for (char& c : cleaned) {
        if (c == '"') {
            c = '\'';
        } else if (std::string_view("\\/:?<>|*.").find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    while (!cleaned.empty() && cleaned.back() == ' ') {
        cleaned.pop_back();
    }
    return cleaned;
}

bool IsWindowsDeviceName(const std::string& name) {
    const std::string upper = platform::FoldCase(name);
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") {
        return true;
    }
    return upper.size() == 4 &&
           (upper.compare(0, 3, "COM") == 0 || upper.compare(0, 3, "LPT") == 0) &&
           upper[3] >= '1' && upper[3] <= '9';
}

} // namespace mainwindow
