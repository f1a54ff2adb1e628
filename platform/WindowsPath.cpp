/*
 * Parses, checks and formats absolute drive paths purely as text, without touching a disk.
 * ParseWindowsPath normalises as it goes, so FormatWindowsPath can simply join the parts.
 */
#include "platform/WindowsPath.h"

namespace platform {

namespace {

bool IsForbiddenCharacter(char c) {
    // Plain char may be signed; without the cast, bytes from 0x80 up, as in UTF-8 names, could be
    // negative and pass for control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20) {
        return true;
    }
    switch (c) {
    case '\\':
    case '/':
    case '<':
    case '>':
    case ':':
    case '"':
    case '|':
    case '?':
    case '*':
        return true;
    default:
        return false;
    }
}

bool HasForbiddenCharacter(std::string_view name) {
    for (const char c : name) {
        if (IsForbiddenCharacter(c)) {
            return true;
        }
    }
    return false;
}

char DriveLetter(char c) {
    if (c >= 'a' && c <= 'z') {
        return static_cast<char>(c - 'a' + 'A');
    }
    if (c >= 'A' && c <= 'Z') {
        return c;
    }
    // Zero marks a character that is no ASCII letter, and the parser rejects the path on it.
    return 0;
}

} // namespace

std::optional<WindowsPath> ParseWindowsPath(std::string_view path) {
    if (path.size() < 3 || path[1] != ':' || path[2] != '\\') {
        return std::nullopt;
    }
    WindowsPath result;
    result.drive = DriveLetter(path[0]);
    if (result.drive == 0) {
        return std::nullopt;
    }
    std::string_view rest = path.substr(3);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\\');
        const std::string_view part = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // Doubled and trailing separators yield empty parts: "C:\a\\b\" gives "a" and "b".
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            // Going up from the root stays at the root, so "C:\a\..\..\b" becomes "C:\b".
            if (!result.components.empty()) {
                result.components.pop_back();
            }
            continue;
        }
        // Must come after the tests for "." and "..", which would be stripped to nothing. A part
        // such as "..." does end up empty here and makes the whole path invalid.
        std::string name = StripTrailingBlanksAndDots(part);
        if (name.empty() || HasForbiddenCharacter(name)) {
            return std::nullopt;
        }
        result.components.push_back(std::move(name));
    }
    return result;
}

bool IsValidWindowsName(std::string_view name) {
    if (name.empty() || name.back() == ' ' || name.back() == '.') {
        return false;
    }
    return !HasForbiddenCharacter(name);
}

std::string StripTrailingBlanksAndDots(std::string_view name) {
    std::size_t length = name.size();
    while (length > 0 && (name[length - 1] == ' ' || name[length - 1] == '.')) {
        --length;
    }
    return std::string(name.substr(0, length));
}

std::string FormatWindowsPath(const WindowsPath& path) {
    std::string text{path.drive, ':', '\\'};
    // Separators go between components only, since the root already ends in one.
    for (std::size_t i = 0; i < path.components.size(); ++i) {
        if (i > 0) {
            text += '\\';
        }
        text += path.components[i];
    }
    return text;
}

} // namespace platform
