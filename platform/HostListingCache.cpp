/*
 * Keeps directory listings between calls, keyed by host path and by case-folded name, each stored
 * with the directory status it was read under. A listing answers lookups only while the
 * directory's device, inode and both times still equal that status; otherwise the directory is
 * read again. A fresh listing is stored only if its stamps are old enough to expose a later
 * change, and otherwise serves that one call. After the program changes a directory itself, Change
 * edits the listing and moves it to the new status, so the caller must take the "before" status
 * ahead of the change and call Change after it.
 */
#include "platform/HostListingCache.h"

#include "platform/Case.h"
#include "platform/Encoding.h"
#include "platform/HostCalls.h"
#include "platform/WindowsPath.h"

#include <algorithm>
#include <cerrno>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>

namespace platform {

namespace {

// Reaching this limit empties the whole map instead of evicting one entry, which also ends every
// pointer into a kept listing.
constexpr std::size_t kMaxKept = 256;

bool SameTime(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool Unchanged(const struct stat& kept, const struct stat& now) {
    // The modification time can be set back by a program, so the change time is compared as well.
    return kept.st_dev == now.st_dev && kept.st_ino == now.st_ino &&
           SameTime(kept.st_mtim, now.st_mtim) && SameTime(kept.st_ctim, now.st_ctim);
}

// Local file systems that stamp every change of a directory with the kernel's clock to the
// nanosecond. Elsewhere (network and user-space file systems, FAT) a directory's times may
// not tell a change, and no listing is kept.
bool StampsEveryChange(int dirFd) {
    struct statfs fileSystem {};
    if (fstatfs(dirFd, &fileSystem) != 0) {
        return false;
    }
    switch (fileSystem.f_type) {
    case EXT4_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

// A listing read after readStart of a directory with this status may be kept: any later
// change of the directory gets a later stamp than the one it has now. The margin covers the
// clock tick that stamps are taken from.
bool IsSettled(int dirFd, const struct stat& status, std::int64_t readStart) {
    // 20 ms in nanoseconds. A directory stamped at 1.000 s and read from 1.010 s is not settled,
    // since a change just after the read could get the same stamp; read from 1.021 s it is.
    constexpr std::int64_t kMargin = 20'000'000;
    return host::Nanoseconds(status.st_mtim) + kMargin < readStart &&
           host::Nanoseconds(status.st_ctim) + kMargin < readStart && StampsEveryChange(dirFd);
}

// A directory whose host file system matches names ignoring case itself.
bool FoldsCase(int dirFd) {
    long flags = 0;
    // A failed ioctl counts as a directory that does not fold case.
    return ioctl(dirFd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) != 0;
}

std::optional<std::string> Lookup(const host::FoldedNames& names, const std::string& name) {
    const auto it = names.find(FoldCase(name));
    if (it == names.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace

HostListingCache::HostListingCache(Clock clock) : clock_(std::move(clock)) {}

// Carries a kept listing over the program's own change. If the status before the change no longer
// matches the listing, or an edit cannot be made with certainty, the listing is dropped and the
// next lookup reads the directory.
void HostListingCache::Change(const std::string& hostDir, const std::optional<struct stat>& before,
                              std::initializer_list<std::string_view> removed,
                              std::initializer_list<std::string_view> added) {
    const auto it = listings_.find(hostDir);
    if (it == listings_.end()) {
        return;
    }
    Listing& listing = it->second;
    const std::optional<struct stat> now = host::Status(hostDir);
    bool kept = before && now && !listing.foldsCase && Unchanged(listing.status, *before);
    // Removals come first so that a rename from "a.txt" to "A.txt" stays simple: added first, the
    // new name would be recorded as a twin of the old one and the removal would then fail.
    for (const std::string_view name : removed) {
        kept = kept && Remove(listing, name);
    }
    for (const std::string_view name : added) {
        kept = kept && Add(listing, name);
    }
    if (kept) {
        listing.status = *now;
    } else {
        listings_.erase(it);
    }
}

// Expects a directory that is still empty, because it stores an empty listing without reading. The
// age test is left out, as a directory just created would fail it.
void HostListingCache::KeepCreated(const std::string& hostDir) {
    const host::FileDescriptor dirFd(host::OpenDirectory(hostDir));
    struct stat status {};
    if (!dirFd.IsOpen() || fstat(dirFd.Get(), &status) != 0 || !StampsEveryChange(dirFd.Get())) {
        return;
    }
    Keep(hostDir, dirFd.Get(), status, {});
}

// The result points either into the cache, where a later call that stores or drops listings may
// end it, or to the caller's scratch. Null means failure, with the cause in error.
const host::FoldedNames* HostListingCache::Names(const std::string& hostDir, int dirFd,
                                                 host::FoldedNames& scratch, int& error) {
    // Taken before the status and the read, so that the age test covers changes made while
    // reading.
    const std::int64_t readStart = clock_();
    struct stat status {};
    if (fstat(dirFd, &status) != 0) {
        error = errno;
        return nullptr;
    }
    if (const Listing* kept = Kept(hostDir, status)) {
        return &kept->names;
    }
    ++reads_;
    const auto hostNames = host::ReadNames(dirFd, error);
    if (!hostNames) {
        return nullptr;
    }
    if (!IsSettled(dirFd, status, readStart)) {
        scratch = host::VisibleNames(*hostNames);
        return &scratch;
    }
    return &Keep(hostDir, dirFd, status, *hostNames).names;
}

// Answers from a kept listing without reading the directory. An outer nullopt means the listing
// cannot tell; an inner one means the name is known to be absent.
std::optional<std::optional<std::string>> HostListingCache::Known(const std::string& hostDir,
                                                                  const struct stat& dirStatus,
                                                                  const std::string& name) const {
    const Listing* listing = Kept(hostDir, dirStatus);
    if (listing == nullptr || listing->foldsCase) {
        return std::nullopt;
    }
    const std::string folded = FoldCase(name);
    // Of twins the listing holds just the lowest spelling. With "README" and "ReadMe" on the host
    // it would give "README" even to a caller asking for "ReadMe", so it declines to answer.
    if (std::binary_search(listing->twinned.begin(), listing->twinned.end(), folded)) {
        return std::nullopt;
    }
    const auto it = listing->names.find(folded);
    if (it == listing->names.end()) {
        return std::optional<std::string>();
    }
    return std::optional<std::string>(it->second);
}

// Returns nullopt both for a name without a match and for a directory that cannot be opened or
// read.
std::optional<std::string> HostListingCache::Find(const std::string& hostDir,
                                                  const struct stat& dirStatus,
                                                  const std::string& name) {
    if (const Listing* kept = Kept(hostDir, dirStatus)) {
        return Lookup(kept->names, name);
    }
    const host::FileDescriptor dirFd(host::OpenDirectory(hostDir));
    if (!dirFd.IsOpen()) {
        return std::nullopt;
    }
    const std::int64_t readStart = clock_();
    struct stat status {};
    // The status is taken anew from the open descriptor, so the listing is stored under the status
    // of the directory actually read, not the caller's older one.
    if (fstat(dirFd.Get(), &status) != 0) {
        return std::nullopt;
    }
    ++reads_;
    if (!IsSettled(dirFd.Get(), status, readStart)) {
        return host::ScanForHostName(dirFd.Get(), name);
    }
    int error = 0;
    const auto hostNames = host::ReadNames(dirFd.Get(), error);
    if (!hostNames) {
        return std::nullopt;
    }
    return Lookup(Keep(hostDir, dirFd.Get(), status, *hostNames).names, name);
}

// A name written to the directory joins its listing.
bool HostListingCache::Add(Listing& listing, std::string_view hostName) {
    const std::string decoded = DecodeText(std::string(hostName));
    if (!IsValidWindowsName(decoded)) {
        return true;
    }
    // An existing entry is not overwritten. Adding "ReadMe" beside "README" records the folded
    // name as twinned and keeps "README", the lower in byte order.
    const auto [it, inserted] = listing.names.emplace(FoldCase(decoded), hostName);
    if (inserted || it->second == hostName) {
        return true;
    }
    const auto twin = std::lower_bound(listing.twinned.begin(), listing.twinned.end(), it->first);
    if (twin == listing.twinned.end() || *twin != it->first) {
        // Inserted at its sorted place because the lookups in this list are binary searches.
        listing.twinned.insert(twin, it->first);
    }
    if (hostName < it->second) {
        it->second = hostName;
    }
    return true;
}

// A name removed from the directory leaves its listing; false where a twin of it may be
// left, which the listing does not know.
bool HostListingCache::Remove(Listing& listing, std::string_view hostName) {
    const std::string decoded = DecodeText(std::string(hostName));
    if (!IsValidWindowsName(decoded)) {
        return true;
    }
    const std::string folded = FoldCase(decoded);
    if (std::binary_search(listing.twinned.begin(), listing.twinned.end(), folded)) {
        return false;
    }
    const auto it = listing.names.find(folded);
    // An entry with another spelling stays, since it stands for a different host file.
    if (it != listing.names.end() && it->second == hostName) {
        listing.names.erase(it);
    }
    return true;
}

const HostListingCache::Listing* HostListingCache::Kept(const std::string& hostDir,
                                                        const struct stat& status) const {
    const auto it = listings_.find(hostDir);
    return it != listings_.end() && Unchanged(it->second.status, status) ? &it->second : nullptr;
}

const HostListingCache::Listing& HostListingCache::Keep(const std::string& hostDir, int dirFd,
                                                        const struct stat& status,
                                                        const std::vector<std::string>& hostNames) {
    // Replacing the listing of a directory already in the map does not make it grow, so only a new
    // directory triggers the clearing.
    if (listings_.size() >= kMaxKept && listings_.find(hostDir) == listings_.end()) {
        listings_.clear();
    }
    Listing& listing = listings_[hostDir];
    listing.status = status;
    listing.twinned.clear();
    listing.names = host::VisibleNames(hostNames, &listing.twinned);
    std::sort(listing.twinned.begin(), listing.twinned.end());
    listing.foldsCase = FoldsCase(dirFd);
    return listing;
}

} // namespace platform
