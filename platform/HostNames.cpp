/*
 * Matches raw host directory entries to Windows names in two ways: a map of a whole listing keyed
 * by folded name, and a single pass over an open directory for one name. Both leave out what is no
 * valid Windows name, compare by folded case and settle several matches by the lowest in byte
 * order, so a kept map and a scan agree on which twin is seen.
 */
#include "platform/HostNames.h"

#include "platform/Case.h"
#include "platform/Encoding.h"
#include "platform/HostCalls.h"
#include "platform/WindowsPath.h"

#include <algorithm>
#include <string_view>

namespace platform::host {

namespace {

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Valid Windows names only: the request was checked when the path was taken apart.
bool EqualsIgnoringAsciiCase(std::string_view request, std::string_view hostName) {
    if (request.size() != hostName.size() || !IsValidWindowsName(hostName)) {
        return false;
    }
    for (std::size_t i = 0; i < request.size(); ++i) {
        if (AsciiUpper(request[i]) != AsciiUpper(hostName[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

FoldedNames VisibleNames(const std::vector<std::string>& hostNames,
                         std::vector<std::string>* twinned) {
    FoldedNames byFolded;
    for (const std::string& hostName : hostNames) {
        const std::string decoded = DecodeText(hostName);
        if (!IsValidWindowsName(decoded)) {
            continue;
        }
        // emplace leaves a present entry alone, so inserted tells a first name from a twin: Readme
        // then README share one entry, and the lower README takes it over below.
        auto [it, inserted] = byFolded.emplace(FoldCase(decoded), hostName);
        if (inserted) {
            continue;
        }
        if (twinned != nullptr) {
            // A third twin adds the same folded name again, so the vector can hold duplicates and
            // is not sorted.
            twinned->push_back(it->first);
        }
        if (hostName < it->second) {
            it->second = hostName;
        }
    }
    return byFolded;
}

// Plain ASCII names, by far the most, are compared in place.
std::optional<std::string> ScanForHostName(int dirFd, const std::string& name) {
    const DirHandle dir = OpenEntries(dirFd);
    if (!dir) {
        return std::nullopt;
    }
    const bool asciiName = IsAscii(name);
    const std::string folded = FoldCase(name);
    std::optional<std::string> found;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view hostName = entry->d_name;
        bool matches = false;
        if (asciiName && IsAscii(hostName)) {
            matches = EqualsIgnoringAsciiCase(name, hostName);
        } else {
            const std::string decoded = DecodeText(hostName);
            matches = IsValidWindowsName(decoded) && FoldCase(decoded) == folded;
        }
        // readdir promises no order, so the pass cannot stop at its first match.
        if (matches && (!found || hostName < *found)) {
            found = std::string(hostName);
        }
    }
    return found;
}

} // namespace platform::host
