/*
 * Turns a typed package name into a directory name in one pass over a copy, so "A/B. " comes back
 * as "A_B_".
 */
#include "mainwindow/PackageNameCleaning.h"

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

} // namespace mainwindow
