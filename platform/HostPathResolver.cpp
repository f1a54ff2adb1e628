/*
 * Maps a Windows path to a host entry by parsing it against the drive map and walking down from
 * the drive's root, matching each component through the listing cache. A read first tries the
 * whole path as spelt and walks only when that fails. The status of the current directory travels
 * with the walk, so a kept listing can be checked without another stat. A missing entry is
 * reported in the result, which the free functions at the end turn into errors before an
 * operation.
 */
#include "platform/HostPathResolver.h"

#include "platform/Case.h"
#include "platform/FileError.h"
#include "platform/HostCalls.h"

#include <cerrno>

namespace platform {

HostPathResolver::HostPathResolver(const DriveMap& drives, HostListingCache& names)
    : drives_(drives), names_(names) {}

HostEntry HostPathResolver::Resolve(const std::string& path, Access access) const {
    HostEntry entry;
    entry.windowsPath = path;
    const std::optional<WindowsPath> parsed = ParseWindowsPath(drives_.Absolute(path));
    if (!parsed) {
        host::Refuse(EINVAL, kPathFileAccessError, path);
    }
    const std::optional<std::filesystem::path> root = drives_.HostRoot(parsed->drive);
    if (!root) {
        host::Refuse(ENODEV, kDeviceUnavailable, path);
    }
    if (parsed->components.empty()) {
        entry.isRoot = true;
        entry.host = root->string();
        entry.status = host::Status(entry.host);
        entry.exists = entry.status.has_value();
        return entry;
    }
    // A change skips this shortcut, since only the walk sets throughLink and parentStatus.
    if (access == Access::kRead && ResolveExactSpelling(*parsed, root->string(), entry)) {
        return entry;
    }
    std::optional<struct stat> dirStatus;
    entry.parentHost = WalkToParent(*parsed, root->string(), dirStatus, entry);
    entry.requestedName = parsed->components.back();
    if (!entry.parentFound) {
        entry.name = entry.requestedName;
        entry.host = host::Join(entry.parentHost, entry.name);
        return entry;
    }
    Found found = FindEntry(entry.parentHost, dirStatus, entry.requestedName);
    entry.parentStatus = dirStatus;
    entry.name = std::move(found.name);
    entry.host = std::move(found.host);
    // A listing can name an entry that lstat no longer finds; exists then stays false while the
    // name found is kept.
    if (found.named && found.linkStatus) {
        entry.exists = true;
        entry.isLink = S_ISLNK(found.linkStatus->st_mode);
        // A broken link therefore exists with an empty status.
        entry.status = entry.isLink ? host::Status(entry.host) : found.linkStatus;
    }
    return entry;
}

// One lstat per component where a kept listing or the exact spelling names it and it is no
// link.
std::string HostPathResolver::WalkToParent(const WindowsPath& path, std::string current,
                                           std::optional<struct stat>& dirStatus,
                                           HostEntry& entry) const {
    dirStatus = host::Status(current); // links followed
    // The last component is left to the caller: for C:\A\B\F.TXT the loop handles A and B.
    for (std::size_t i = 0; i + 1 < path.components.size(); ++i) {
        const std::string& component = path.components[i];
        // Below a missing directory the rest is joined as spelt, without asking the host, so the
        // result still holds a full path.
        if (!entry.parentFound) {
            current = host::Join(current, component);
            continue;
        }
        Found found = FindEntry(current, dirStatus, component);
        current = std::move(found.host);
        if (!found.named) {
            entry.parentFound = false;
            continue;
        }
        dirStatus = found.linkStatus;
        // FindEntry gives the status of the link itself, but the next lookup checks its listing
        // against the directory the link leads to, so the status is read again with links
        // followed.
        if (dirStatus && S_ISLNK(dirStatus->st_mode)) {
            if (!IsWorkDirectoryLink(path, i)) {
                entry.throughLink = true;
            }
            dirStatus = host::Status(current);
        }
        // A plain file or a broken link in the middle of a path counts as a missing directory.
        if (!dirStatus || !S_ISDIR(dirStatus->st_mode)) {
            entry.parentFound = false;
        }
    }
    return current;
}

// Asks the cheapest source first: a kept listing, then an lstat of the exact spelling, then a
// search ignoring case. The result starts as the name asked for and is changed only where a
// listing gives another spelling.
HostPathResolver::Found HostPathResolver::FindEntry(const std::string& hostDir,
                                                    std::optional<struct stat>& dirStatus,
                                                    const std::string& name) const {
    Found found{name, host::Join(hostDir, name), std::nullopt, true};
    if (dirStatus) {
        // An empty outer optional means the listing cannot tell, and the lookup goes on; an empty
        // inner one is a firm no, answered without touching the host.
        if (const auto known = names_.Known(hostDir, *dirStatus, name)) {
            if (!*known) {
                found.named = false;
                return found;
            }
            if (**known != name) {
                found.name = **known;
                found.host = host::Join(hostDir, found.name);
            }
            found.linkStatus = host::LinkStatus(found.host);
            return found;
        }
    }
    // The exact spelling wins over a lower twin: with README and Readme both present, a request
    // for Readme gets Readme.
    found.linkStatus = host::LinkStatus(found.host);
    if (found.linkStatus) {
        return found;
    }
    if (!dirStatus) {
        // Stored through the reference, so Resolve can also hand it on as parentStatus.
        dirStatus = host::Status(hostDir);
    }
    std::optional<std::string> hostName =
        dirStatus ? names_.Find(hostDir, *dirStatus, name) : std::nullopt;
    if (!hostName) {
        found.named = false;
        return found;
    }
    found.name = std::move(*hostName);
    found.host = host::Join(hostDir, found.name);
    found.linkStatus = host::LinkStatus(found.host);
    return found;
}

// The host follows links in the middle of the path by itself, so none is noticed here. On failure
// entry is left untouched and Resolve can start the walk from a clean state.
bool HostPathResolver::ResolveExactSpelling(const WindowsPath& path, const std::string& root,
                                            HostEntry& entry) {
    std::string hostPath = root;
    for (std::size_t i = 0; i + 1 < path.components.size(); ++i) {
        hostPath = host::Join(hostPath, path.components[i]);
    }
    const std::string& name = path.components.back();
    const std::string parentHost = hostPath;
    hostPath = host::Join(hostPath, name);
    const auto linkStatus = host::LinkStatus(hostPath);
    if (!linkStatus) {
        return false;
    }
    entry.parentHost = parentHost;
    entry.name = name;
    entry.requestedName = name;
    entry.host = std::move(hostPath);
    entry.exists = true;
    entry.isLink = S_ISLNK(linkStatus->st_mode);
    entry.status = entry.isLink ? host::Status(entry.host) : linkStatus;
    return true;
}

void HostPathResolver::SetWorkDirectories(const std::vector<std::string>& dirs) {
    workDirectories_.clear();
    for (const std::string& dir : dirs) {
        std::optional<WindowsPath> parsed = ParseWindowsPath(drives_.Absolute(dir));
        if (!parsed) {
            continue;
        }
        // Folded once here, so that IsWorkDirectoryLink need fold only the path it is given.
        for (std::string& component : parsed->components) {
            component = FoldCase(component);
        }
        workDirectories_.push_back(std::move(*parsed));
    }
}

// With work directory C:\Data\Work and path C:\data\work\sub\f.txt, a link at index 0 or 1 is
// excused, but one at index 2, sub, lies below the work directory and is not. For
// C:\data\other\f.txt even index 0 is not excused, as that path leaves the work directory.
bool HostPathResolver::IsWorkDirectoryLink(const WindowsPath& path, std::size_t index) const {
    for (const WindowsPath& work : workDirectories_) {
        if (work.drive != path.drive || work.components.size() <= index ||
            work.components.size() > path.components.size()) {
            continue;
        }
        bool within = true;
        for (std::size_t i = 0; within && i < work.components.size(); ++i) {
            within = work.components[i] == FoldCase(path.components[i]);
        }
        if (within) {
            return true;
        }
    }
    return false;
}

struct stat StatExisting(const HostEntry& entry) {
    if (!entry.parentFound) {
        host::Refuse(ENOENT, kPathNotFound, entry.windowsPath);
    }
    // A broken link has exists set but no status, and is answered as a file not found.
    if (!entry.exists || !entry.status) {
        host::Refuse(ENOENT, kFileNotFound, entry.windowsPath);
    }
    return *entry.status;
}

// The parent is checked first, so a directory missing below a link gives path not found, not
// permission denied. Whether the entry exists is not checked.
void RequireChangeable(const HostEntry& entry) {
    if (!entry.parentFound) {
        host::Refuse(ENOENT, kPathNotFound, entry.windowsPath);
    }
    if (entry.throughLink || entry.isLink) {
        host::Refuse(EACCES, kPermissionDenied, entry.windowsPath);
    }
}

void RequireParentForNewEntry(const HostEntry& entry) {
    if (!entry.parentFound) {
        host::Refuse(ENOENT, kPathNotFound, entry.windowsPath);
    }
    if (entry.throughLink) {
        host::Refuse(EACCES, kPermissionDenied, entry.windowsPath);
    }
}

// A missing entry gives path not found here, where StatExisting gives file not found.
struct stat RequireDirectory(const HostEntry& entry) {
    if (!entry.parentFound || !entry.exists) {
        host::Refuse(ENOENT, kPathNotFound, entry.windowsPath);
    }
    if (!entry.status || !S_ISDIR(entry.status->st_mode)) {
        host::Refuse(ENOTDIR, kPathNotFound, entry.windowsPath);
    }
    return *entry.status;
}

} // namespace platform
