#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// How the host names of one directory look to Windows.
namespace platform::host {

// Host names that a Windows path can hold, by their folded name; of names that differ only
// in case the lowest in byte order stands for all.
using FoldedNames = std::map<std::string, std::string>;

// twinned, where given, receives the folded names that stand for more than one host name.
FoldedNames VisibleNames(const std::vector<std::string>& hostNames,
                         std::vector<std::string>* twinned = nullptr);

// The host name a Windows name stands for in the directory open as dirFd, ignoring case, by
// one pass over its listing, which keeps none of it; empty where none does or the directory
// cannot be read.
std::optional<std::string> ScanForHostName(int dirFd, const std::string& name);

} // namespace platform::host
