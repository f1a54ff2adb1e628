#pragma once

#include <string>
#include <vector>

namespace archives {

// Where a member of an archive goes below the target directory.
struct MemberPath {
    // Plain names, none empty, ".", ".." or holding a separator or a character Windows
    // cannot hold; empty when nothing of the name is left.
    std::vector<std::string> parts;
    // The name ends in a separator: a stored folder.
    bool isDirectory = false;
    // A "..", a drive or a leading separator was dropped.
    bool partsDropped = false;
};

// "\" and "/" separate; "", "." and ".." parts, a drive and a leading separator are dropped;
// characters Windows cannot hold become "_". The name is UTF-8.
MemberPath MapMemberName(const std::string& name);

// The Windows path of the member below dir (ending "\").
std::string MemberTarget(const std::string& dir, const MemberPath& member);

} // namespace archives
