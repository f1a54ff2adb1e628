#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An absolute drive path taken apart: "c:\a\.\b\..\c." is drive 'C' with the components
// "a" and "c". Only "\" separates; "." and ".." are resolved as Windows resolves them, and
// trailing blanks and dots of each component are dropped.
struct WindowsPath {
    char drive = 0; // 'A'..'Z'
    std::vector<std::string> components;
};

// Empty when the text is not "X:\..." or a component holds a character that a Windows name
// cannot hold (a "/" included).
std::optional<WindowsPath> ParseWindowsPath(std::string_view path);

// A name that a Windows path can hold: not empty, none of \ / < > : " | ? * or a control
// character, no trailing blank or dot.
bool IsValidWindowsName(std::string_view name);

// What Windows makes of a name it creates: trailing blanks and dots removed.
std::string StripTrailingBlanksAndDots(std::string_view name);

// "C:\a\b" from its parts; the root alone is "C:\".
std::string FormatWindowsPath(const WindowsPath& path);

} // namespace platform
