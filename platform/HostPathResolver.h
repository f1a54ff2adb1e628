#pragma once

#include "platform/DriveMap.h"
#include "platform/HostListingCache.h"
#include "platform/WindowsPath.h"

#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace platform {

// What a Windows path names on the host.
struct HostEntry {
    std::string windowsPath;
    std::string parentHost; // empty for a drive root
    std::string name;       // the existing host name, or the name to create
    std::string requestedName;
    std::string host;
    bool isRoot = false;
    bool parentFound = true; // every directory above the entry exists
    bool exists = false;
    bool throughLink = false; // a directory above the entry is a link
    bool isLink = false;
    std::optional<struct stat> status;       // links followed; empty for a broken link
    std::optional<struct stat> parentStatus; // links followed, where the walk read it
};

// Resolves Windows paths onto the host directories of a drive map, every component ignoring
// case: the exact spelling first, then the directory's listing, where of several host names
// that differ only in case the lowest in byte order is the one seen. A name not found is the
// name to create as given. A link on the way is noted (throughLink) unless it lies at or
// above a work directory that holds the path. The drive map and the cache must outlive this.
class HostPathResolver {
public:
    // Reading needs no word on links above the entry: the exact spelling of every component
    // is tried first by one lstat of the whole path, and throughLink is then not set.
    enum class Access { kRead, kChange };

    HostPathResolver(const DriveMap& drives, HostListingCache& names);

    // Throws FileError for a path that is no drive path (75) or on an unmapped drive (68).
    HostEntry Resolve(const std::string& path, Access access) const;
    // Replaces the earlier set.
    void SetWorkDirectories(const std::vector<std::string>& dirs);

private:
    // An entry of a directory by the name a lookup found for a Windows name.
    struct Found {
        std::string name; // the host name, or the Windows name where none was found
        std::string host;
        std::optional<struct stat> linkStatus; // empty where the entry is gone
        bool named = true;                     // the exact spelling or the listing named it
    };

    // dirStatus (links followed) is read here when empty, for the listing's check.
    Found FindEntry(const std::string& hostDir, std::optional<struct stat>& dirStatus,
                    const std::string& name) const;
    // Fills entry where the whole path exists as spelt below root.
    static bool ResolveExactSpelling(const WindowsPath& path, const std::string& root,
                                     HostEntry& entry);
    // The directories above the entry, from root: the host path of its directory, whose
    // status goes to dirStatus.
    std::string WalkToParent(const WindowsPath& path, std::string current,
                             std::optional<struct stat>& dirStatus, HostEntry& entry) const;
    // The link met at components[index] lies at or above a work directory that holds path.
    bool IsWorkDirectoryLink(const WindowsPath& path, std::size_t index) const;

    const DriveMap& drives_;
    HostListingCache& names_;
    std::vector<WindowsPath> workDirectories_; // components folded
};

// Checks of a resolved entry before an operation, refusing with the numbers Windows gives.

// The entry must exist; its status with links followed.
struct stat StatExisting(const HostEntry& entry);
// The entry is to be changed: neither it nor a directory above it may be a link.
void RequireChangeable(const HostEntry& entry);
void RequireParentForNewEntry(const HostEntry& entry);
// The entry must be a directory; its status.
struct stat RequireDirectory(const HostEntry& entry);

} // namespace platform
