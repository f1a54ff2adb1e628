#include "platform/HostFileSystem.h"

#include "platform/Case.h"
#include "platform/DosAttribute.h"
#include "platform/Encoding.h"
#include "platform/FileError.h"
#include "platform/HostCalls.h"
#include "platform/LineRecords.h"
#include "platform/SystemError.h"
#include "platform/WindowsPath.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <map>
#include <memory>
#include <random>
#include <sys/ioctl.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>
#include <unordered_map>

namespace platform {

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

// Host names that a Windows path can hold, by their folded name; of names that differ only
// in case the lowest in byte order stands for all.
using FoldedNames = std::map<std::string, std::string>;

// twinned, where given, receives the folded names that stand for more than one host name.
FoldedNames VisibleNames(const std::vector<std::string>& hostNames,
                         std::vector<std::string>* twinned = nullptr) {
    FoldedNames byFolded;
    for (const std::string& hostName : hostNames) {
        const std::string decoded = DecodeText(hostName);
        if (!IsValidWindowsName(decoded)) {
            continue;
        }
        auto [it, inserted] = byFolded.emplace(FoldCase(decoded), hostName);
        if (inserted) {
            continue;
        }
        if (twinned != nullptr) {
            twinned->push_back(it->first);
        }
        if (hostName < it->second) {
            it->second = hostName;
        }
    }
    return byFolded;
}

// A directory whose host file system matches names ignoring case itself.
bool FoldsCase(int dirFd) {
    long flags = 0;
    return ioctl(dirFd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) != 0;
}

// The host name a Windows name stands for in the directory open as dirFd, ignoring case, by
// one pass over its listing: plain ASCII names, by far the most, are compared in place.
std::optional<std::string> ScanForHostName(int dirFd, const std::string& name) {
    const host::DirHandle dir = host::OpenEntries(dirFd);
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
        if (matches && (!found || hostName < *found)) {
            found = std::string(hostName);
        }
    }
    return found;
}

bool SameTime(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool Unchanged(const struct stat& kept, const struct stat& now) {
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
    constexpr std::int64_t kMargin = 20'000'000;
    return host::Nanoseconds(status.st_mtim) + kMargin < readStart &&
           host::Nanoseconds(status.st_ctim) + kMargin < readStart && StampsEveryChange(dirFd);
}

std::uint32_t AttributesOf(const std::string& hostPath, const std::string& hostName,
                           const struct stat& status) {
    const bool isDirectory = S_ISDIR(status.st_mode);
    std::uint32_t attributes = isDirectory ? kAttrDirectory : kAttrArchive;
    if (host::IsReadOnly(status)) {
        attributes |= kAttrReadOnly;
    }
    if (const auto dos = ReadDosAttribute(hostPath)) {
        attributes &= ~static_cast<std::uint32_t>(kAttrArchive);
        attributes |= *dos & (kAttrHidden | kAttrSystem | kAttrArchive);
    }
    if (!hostName.empty() && hostName[0] == '.') {
        attributes |= kAttrHidden;
    }
    return attributes;
}

// A hidden file beside the target that becomes the target by a rename, or is removed.
class TemporaryFile {
public:
    TemporaryFile(const std::string& hostDir, const std::string& targetName,
                  const std::string& windowsPath)
        : windowsPath_(windowsPath) {
        // Short enough for any name the directory holds; created as a new file is, so the
        // process's umask applies.
        const std::string stem = host::Join(hostDir, "." + targetName.substr(0, 200) + ".");
        static std::mt19937 random{std::random_device{}()};
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, "%06x",
                          static_cast<unsigned>(random() & 0xFFFFFF));
            path_ = stem + suffix;
            fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) {
                break;
            }
        }
        if (fd_ < 0) {
            ThrowSystemError(errno, windowsPath_);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) {
            close(fd_);
        }
        if (!committed_) {
            unlink(path_.c_str());
        }
    }

    int Descriptor() const { return fd_; }
    const std::string& Path() const { return path_; }

    void Write(const char* data, std::size_t size) {
        while (size > 0) {
            const ssize_t written = write(fd_, data, size);
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                Fail(errno);
            }
            data += written;
            size -= static_cast<std::size_t>(written);
        }
    }

    // result is the return value of a call that sets errno on failure.
    void Check(int result) {
        if (result != 0) {
            Fail(errno);
        }
    }
    void CheckError(int error) {
        if (error != 0) {
            Fail(error);
        }
    }

    // Closes the file, flushed first where asked, then renames it to target.
    void CommitAs(const std::string& target, bool replaceExisting, bool flush) {
        if (flush) {
            Check(fsync(fd_));
        }
        const int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0) {
            Fail(errno);
        }
        const int error = replaceExisting ? (rename(path_.c_str(), target.c_str()) == 0 ? 0 : errno)
                                          : host::RenameNoReplace(path_, target);
        if (error != 0) {
            Fail(error);
        }
        committed_ = true;
    }

private:
    [[noreturn]] void Fail(int error) { ThrowSystemError(error, windowsPath_); }

    std::string windowsPath_;
    std::string path_;
    int fd_ = -1;
    bool committed_ = false;
};

void KeepModeAndDosAttribute(TemporaryFile& file, const std::string& sourceHost,
                             const struct stat& source) {
    file.Check(fchmod(file.Descriptor(), source.st_mode & 07777));
    if (const auto dos = ReadDosAttribute(sourceHost)) {
        file.CheckError(WriteDosAttribute(file.Path(), *dos));
    }
}

} // namespace

// Listings read for lookups ignoring case and for enumeration, each kept with the status its
// directory had when it was read and used only while the directory still has that status.
class HostFileSystem::NameCache {
public:
    explicit NameCache(Clock clock) : clock_(std::move(clock)) {}

    std::uint64_t Reads() const { return reads_; }

    // The program changed the directory, whose status was `before` when the change was
    // resolved: its kept listing, if it was current then, takes the change and the
    // directory's new status. Otherwise, or where the listing cannot tell what is left, it
    // is dropped.
    void Change(const std::string& hostDir, const std::optional<struct stat>& before,
                std::initializer_list<std::string_view> removed,
                std::initializer_list<std::string_view> added) {
        const auto it = listings_.find(hostDir);
        if (it == listings_.end()) {
            return;
        }
        Listing& listing = it->second;
        const std::optional<struct stat> now = host::Status(hostDir);
        bool kept = before && now && !listing.foldsCase && Unchanged(listing.status, *before);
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

    // The program created the directory: its listing is empty, and kept while the directory
    // stays as it is now.
    void KeepCreated(const std::string& hostDir) {
        const host::FileDescriptor dirFd(host::OpenDirectory(hostDir));
        struct stat status {};
        if (!dirFd.IsOpen() || fstat(dirFd.Get(), &status) != 0 ||
            !StampsEveryChange(dirFd.Get())) {
            return;
        }
        Keep(hostDir, dirFd.Get(), status, {});
    }

    // The visible names of the directory open as dirFd, by folded name; scratch holds them
    // where they may not be kept. Null when the directory cannot be read.
    const FoldedNames* Names(const std::string& hostDir, int dirFd, FoldedNames& scratch,
                             int& error) {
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
            scratch = VisibleNames(*hostNames);
            return &scratch;
        }
        return &Keep(hostDir, dirFd, status, *hostNames).names;
    }

    // What a kept listing of a directory whose status (links followed) is dirStatus says of
    // a Windows name: the host name it stands for, the exact spelling first, or none (the
    // inner empty). Empty where no listing can tell: none is kept, or the directory holds
    // twins of that name, or its file system matches names ignoring case by its own rules.
    std::optional<std::optional<std::string>>
    Known(const std::string& hostDir, const struct stat& dirStatus, const std::string& name) const {
        const Listing* listing = Kept(hostDir, dirStatus);
        if (listing == nullptr || listing->foldsCase) {
            return std::nullopt;
        }
        const std::string folded = FoldCase(name);
        if (std::binary_search(listing->twinned.begin(), listing->twinned.end(), folded)) {
            return std::nullopt;
        }
        const auto it = listing->names.find(folded);
        if (it == listing->names.end()) {
            return std::optional<std::string>();
        }
        return std::optional<std::string>(it->second);
    }

    // The host name a Windows name stands for in a directory whose status (links followed)
    // is dirStatus, ignoring case.
    std::optional<std::string> Find(const std::string& hostDir, const struct stat& dirStatus,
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
        if (fstat(dirFd.Get(), &status) != 0) {
            return std::nullopt;
        }
        ++reads_;
        if (!IsSettled(dirFd.Get(), status, readStart)) {
            return ScanForHostName(dirFd.Get(), name);
        }
        int error = 0;
        const auto hostNames = host::ReadNames(dirFd.Get(), error);
        if (!hostNames) {
            return std::nullopt;
        }
        return Lookup(Keep(hostDir, dirFd.Get(), status, *hostNames).names, name);
    }

private:
    static constexpr std::size_t kMaxKept = 256;

    struct Listing {
        struct stat status;
        FoldedNames names;
        std::vector<std::string> twinned; // sorted
        bool foldsCase = false;
    };

    // A name written to the directory joins its listing.
    static bool Add(Listing& listing, std::string_view hostName) {
        const std::string decoded = DecodeText(std::string(hostName));
        if (!IsValidWindowsName(decoded)) {
            return true;
        }
        const auto [it, inserted] = listing.names.emplace(FoldCase(decoded), hostName);
        if (inserted || it->second == hostName) {
            return true;
        }
        const auto twin =
            std::lower_bound(listing.twinned.begin(), listing.twinned.end(), it->first);
        if (twin == listing.twinned.end() || *twin != it->first) {
            listing.twinned.insert(twin, it->first);
        }
        if (hostName < it->second) {
            it->second = hostName;
        }
        return true;
    }

    // A name removed from the directory leaves its listing; false where a twin of it may be
    // left, which the listing does not know.
    static bool Remove(Listing& listing, std::string_view hostName) {
        const std::string decoded = DecodeText(std::string(hostName));
        if (!IsValidWindowsName(decoded)) {
            return true;
        }
        const std::string folded = FoldCase(decoded);
        if (std::binary_search(listing.twinned.begin(), listing.twinned.end(), folded)) {
            return false;
        }
        const auto it = listing.names.find(folded);
        if (it != listing.names.end() && it->second == hostName) {
            listing.names.erase(it);
        }
        return true;
    }

    static std::optional<std::string> Lookup(const FoldedNames& names, const std::string& name) {
        const auto it = names.find(FoldCase(name));
        if (it == names.end()) {
            return std::nullopt;
        }
        return it->second;
    }

    const Listing* Kept(const std::string& hostDir, const struct stat& status) const {
        const auto it = listings_.find(hostDir);
        return it != listings_.end() && Unchanged(it->second.status, status) ? &it->second
                                                                             : nullptr;
    }

    const Listing& Keep(const std::string& hostDir, int dirFd, const struct stat& status,
                        const std::vector<std::string>& hostNames) {
        if (listings_.size() >= kMaxKept && listings_.find(hostDir) == listings_.end()) {
            listings_.clear();
        }
        Listing& listing = listings_[hostDir];
        listing.status = status;
        listing.twinned.clear();
        listing.names = VisibleNames(hostNames, &listing.twinned);
        std::sort(listing.twinned.begin(), listing.twinned.end());
        listing.foldsCase = FoldsCase(dirFd);
        return listing;
    }

    Clock clock_;
    std::uint64_t reads_ = 0;
    std::unordered_map<std::string, Listing> listings_;
};

HostFileSystem::HostFileSystem(const DriveMap& drives, Clock clock)
    : drives_(drives),
      names_(std::make_unique<NameCache>(clock ? std::move(clock) : Clock(host::RealTimeNow))) {}

HostFileSystem::~HostFileSystem() {
    for (const auto& [device, pending] : pendingSyncs_) {
        close(pending.dirFd);
    }
}

std::uint64_t HostFileSystem::DirectoryReads() const {
    return names_->Reads();
}

struct HostFileSystem::Resolved {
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

HostFileSystem::Found HostFileSystem::FindEntry(const std::string& hostDir,
                                                std::optional<struct stat>& dirStatus,
                                                const std::string& name) const {
    Found found{name, host::Join(hostDir, name), std::nullopt, true};
    if (dirStatus) {
        if (const auto known = names_->Known(hostDir, *dirStatus, name)) {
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
    found.linkStatus = host::LinkStatus(found.host);
    if (found.linkStatus) {
        return found;
    }
    if (!dirStatus) {
        dirStatus = host::Status(hostDir);
    }
    std::optional<std::string> hostName =
        dirStatus ? names_->Find(hostDir, *dirStatus, name) : std::nullopt;
    if (!hostName) {
        found.named = false;
        return found;
    }
    found.name = std::move(*hostName);
    found.host = host::Join(hostDir, found.name);
    found.linkStatus = host::LinkStatus(found.host);
    return found;
}

HostFileSystem::Resolved HostFileSystem::Resolve(const std::string& path, Access access) const {
    Resolved entry;
    entry.windowsPath = path;
    const std::optional<WindowsPath> parsed = ParseWindowsPath(drives_.Absolute(path));
    if (!parsed) {
        host::Refuse(EINVAL, kPathFileAccessError, path);
    }
    const std::optional<std::filesystem::path> root = drives_.HostRoot(parsed->drive);
    if (!root) {
        host::Refuse(ENODEV, kDeviceUnavailable, path);
    }
    std::string current = root->string();
    if (parsed->components.empty()) {
        entry.isRoot = true;
        entry.host = current;
        entry.status = host::Status(current);
        entry.exists = entry.status.has_value();
        return entry;
    }
    const std::size_t last = parsed->components.size() - 1;
    if (access == Access::kRead && ResolveExactSpelling(*parsed, current, entry)) {
        return entry;
    }
    // One lstat per component where a kept listing or the exact spelling names it and it is
    // no link.
    std::optional<struct stat> currentStatus = host::Status(current); // links followed
    for (std::size_t i = 0; i < last; ++i) {
        const std::string& component = parsed->components[i];
        if (!entry.parentFound) {
            current = host::Join(current, component);
            continue;
        }
        Found found = FindEntry(current, currentStatus, component);
        current = std::move(found.host);
        if (!found.named) {
            entry.parentFound = false;
            continue;
        }
        currentStatus = found.linkStatus;
        if (currentStatus && S_ISLNK(currentStatus->st_mode)) {
            if (!IsWorkDirectoryLink(*parsed, i)) {
                entry.throughLink = true;
            }
            currentStatus = host::Status(current);
        }
        if (!currentStatus || !S_ISDIR(currentStatus->st_mode)) {
            entry.parentFound = false;
        }
    }
    entry.parentHost = current;
    entry.requestedName = parsed->components[last];
    if (!entry.parentFound) {
        entry.name = entry.requestedName;
        entry.host = host::Join(current, entry.name);
        return entry;
    }
    Found found = FindEntry(current, currentStatus, entry.requestedName);
    entry.parentStatus = currentStatus;
    entry.name = std::move(found.name);
    entry.host = std::move(found.host);
    if (found.named && found.linkStatus) {
        entry.exists = true;
        entry.isLink = S_ISLNK(found.linkStatus->st_mode);
        entry.status = entry.isLink ? host::Status(entry.host) : found.linkStatus;
    }
    return entry;
}

bool HostFileSystem::ResolveExactSpelling(const WindowsPath& path, const std::string& root,
                                          Resolved& entry) {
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

struct stat HostFileSystem::StatExisting(const Resolved& entry) {
    if (!entry.parentFound) {
        host::Refuse(ENOENT, kPathNotFound, entry.windowsPath);
    }
    if (!entry.exists || !entry.status) {
        host::Refuse(ENOENT, kFileNotFound, entry.windowsPath);
    }
    return *entry.status;
}

void HostFileSystem::RequireChangeable(const Resolved& entry) const {
    if (!entry.parentFound) {
        host::Refuse(ENOENT, kPathNotFound, entry.windowsPath);
    }
    if (entry.throughLink || entry.isLink) {
        host::Refuse(EACCES, kPermissionDenied, entry.windowsPath);
    }
}

void HostFileSystem::RequireParentForNewEntry(const Resolved& entry) const {
    if (!entry.parentFound) {
        host::Refuse(ENOENT, kPathNotFound, entry.windowsPath);
    }
    if (entry.throughLink) {
        host::Refuse(EACCES, kPermissionDenied, entry.windowsPath);
    }
}

std::string HostFileSystem::ListedDirectory(const std::string& dir) const {
    const Resolved entry = Resolve(dir, Access::kRead);
    if (!entry.parentFound || !entry.exists) {
        host::Refuse(ENOENT, kPathNotFound, dir);
    }
    if (!entry.status || !S_ISDIR(entry.status->st_mode)) {
        host::Refuse(ENOTDIR, kPathNotFound, dir);
    }
    return entry.host;
}

namespace {

// The entry of a listing for the host name, or none: gone meanwhile, a broken link, a device
// or pipe that Windows would not show, or hidden or system where those are left out.
std::optional<DirEntry> ListedEntry(int dirFd, std::string& hostPath, std::size_t nameStart,
                                    const std::string& hostName, bool includeHiddenAndSystem) {
    struct stat itemStatus {};
    if (fstatat(dirFd, hostName.c_str(), &itemStatus, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    const bool isLink = S_ISLNK(itemStatus.st_mode);
    if ((isLink && fstatat(dirFd, hostName.c_str(), &itemStatus, 0) != 0) ||
        !(S_ISDIR(itemStatus.st_mode) || S_ISREG(itemStatus.st_mode))) {
        return std::nullopt;
    }
    hostPath.replace(nameStart, std::string::npos, hostName);
    const std::uint32_t attributes = AttributesOf(hostPath, hostName, itemStatus);
    if (!includeHiddenAndSystem && (attributes & (kAttrHidden | kAttrSystem)) != 0) {
        return std::nullopt;
    }
    const bool isDirectory = S_ISDIR(itemStatus.st_mode);
    return DirEntry{DecodeText(hostName), isDirectory, attributes, isLink,
                    isDirectory ? 0 : static_cast<std::uint64_t>(itemStatus.st_size)};
}

} // namespace

std::vector<DirEntry> HostFileSystem::ListDirectory(const std::string& dir,
                                                    bool includeHiddenAndSystem) {
    const std::string hostDir = ListedDirectory(dir);
    const host::FileDescriptor dirFd(host::OpenDirectory(hostDir));
    if (!dirFd.IsOpen()) {
        ThrowSystemError(errno, dir);
    }
    FoldedNames scratch;
    int error = 0;
    const FoldedNames* names = names_->Names(hostDir, dirFd.Get(), scratch, error);
    if (names == nullptr) {
        ThrowSystemError(error, dir);
    }
    // In folded order already, one entry per folded name.
    std::vector<DirEntry> entries;
    entries.reserve(names->size());
    std::string hostPath = host::Join(hostDir, "");
    const std::size_t nameStart = hostPath.size();
    for (const auto& [folded, hostName] : *names) {
        if (auto listed =
                ListedEntry(dirFd.Get(), hostPath, nameStart, hostName, includeHiddenAndSystem)) {
            entries.push_back(std::move(*listed));
        }
    }
    return entries;
}

std::vector<DirEntry>
HostFileSystem::ListDirectoriesAndNamedFiles(const std::string& dir,
                                             const std::vector<std::string>& fileNames) {
    const std::string hostDir = ListedDirectory(dir);
    const host::FileDescriptor dirFd(host::OpenDirectory(hostDir));
    if (!dirFd.IsOpen()) {
        ThrowSystemError(errno, dir);
    }
    const host::DirHandle listing = host::OpenEntries(dirFd.Get());
    if (!listing) {
        ThrowSystemError(errno, dir);
    }
    std::vector<std::string> wanted;
    for (const std::string& name : fileNames) {
        wanted.push_back(FoldCase(name));
    }
    const auto isWanted = [&](const std::string& folded) {
        return std::find(wanted.begin(), wanted.end(), folded) != wanted.end();
    };
    std::vector<std::string> hostNames;
    std::map<std::string, unsigned char> types;
    while (const dirent* item = readdir(listing.get())) {
        const std::string_view name = item->d_name;
        if (name != "." && name != "..") {
            hostNames.emplace_back(name);
            types.emplace(hostNames.back(), item->d_type);
        }
    }
    std::vector<DirEntry> entries;
    std::string hostPath = host::Join(hostDir, "");
    const std::size_t nameStart = hostPath.size();
    for (const auto& [folded, hostName] : VisibleNames(hostNames)) {
        const unsigned char type = types[hostName];
        const bool maybeDirectory = type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN;
        if (!(maybeDirectory || (type == DT_REG && isWanted(folded)))) {
            continue;
        }
        auto listed = ListedEntry(dirFd.Get(), hostPath, nameStart, hostName, false);
        if (listed && (listed->isDirectory || isWanted(folded))) {
            entries.push_back(std::move(*listed));
        }
    }
    return entries;
}

// The queries never throw: a path that cannot be resolved holds nothing.
std::optional<struct stat> HostFileSystem::StatusForQuery(const std::string& path) const {
    try {
        Resolved entry = Resolve(path, Access::kRead);
        return entry.exists ? entry.status : std::nullopt;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool HostFileSystem::Exists(const std::string& path) {
    return StatusForQuery(path).has_value();
}

bool HostFileSystem::IsDirectory(const std::string& path) {
    const auto status = StatusForQuery(path);
    return status && S_ISDIR(status->st_mode);
}

bool HostFileSystem::IsFile(const std::string& path) {
    const auto status = StatusForQuery(path);
    return status && S_ISREG(status->st_mode);
}

bool HostFileSystem::IsLink(const std::string& path) {
    try {
        return Resolve(path, Access::kRead).isLink;
    } catch (const FileError&) {
        return false;
    }
}

DirectoryId HostFileSystem::DirectoryIdentity(const std::string& dir) {
    const Resolved entry = Resolve(dir, Access::kRead);
    if (!entry.parentFound || !entry.exists) {
        host::Refuse(ENOENT, kPathNotFound, dir);
    }
    const auto& status = entry.status;
    if (!status || !S_ISDIR(status->st_mode)) {
        host::Refuse(ENOTDIR, kPathNotFound, dir);
    }
    return {static_cast<std::uint64_t>(status->st_dev), static_cast<std::uint64_t>(status->st_ino)};
}

void HostFileSystem::CreateDirectory(const std::string& dir) {
    const Resolved entry = Resolve(dir, Access::kChange);
    if (entry.isRoot || entry.exists) {
        host::Refuse(EEXIST, kFileExists, dir);
    }
    RequireParentForNewEntry(entry);
    if (mkdir(entry.host.c_str(), 0777) != 0) {
        ThrowSystemError(errno, dir);
    }
    names_->Change(entry.parentHost, entry.parentStatus, {}, {entry.name});
    names_->KeepCreated(entry.host);
    if (batchDepth_ > 0) {
        DeferSync(entry);
    }
}

void HostFileSystem::RemoveDirectory(const std::string& dir) {
    const Resolved entry = Resolve(dir, Access::kChange);
    if (entry.isRoot) {
        host::Refuse(EBUSY, kPathFileAccessError, dir);
    }
    if (!entry.parentFound || !entry.exists) {
        host::Refuse(ENOENT, kPathNotFound, dir);
    }
    if (entry.throughLink) {
        host::Refuse(EACCES, kPermissionDenied, dir);
    }
    if (entry.isLink) {
        if (unlink(entry.host.c_str()) != 0) {
            ThrowSystemError(errno, dir);
        }
        names_->Change(entry.parentHost, entry.parentStatus, {entry.name}, {});
        return;
    }
    const struct stat status = StatExisting(entry);
    if (!S_ISDIR(status.st_mode)) {
        host::Refuse(ENOTDIR, kPathNotFound, dir);
    }
    if (host::IsReadOnly(status)) {
        host::Refuse(EACCES, kPathFileAccessError, dir);
    }
    if (rmdir(entry.host.c_str()) != 0) {
        ThrowSystemError(errno, dir);
    }
    names_->Change(entry.parentHost, entry.parentStatus, {entry.name}, {});
}

void HostFileSystem::CopyFile(const std::string& from, const std::string& to, bool overwrite) {
    const Resolved source = Resolve(from, Access::kRead);
    const struct stat sourceStatus = StatExisting(source);
    if (!S_ISREG(sourceStatus.st_mode)) {
        host::Refuse(EISDIR, kPathFileAccessError, from);
    }
    const Resolved target = Resolve(to, Access::kChange);
    RequireParentForNewEntry(target);
    if (target.exists) {
        if (!overwrite) {
            host::Refuse(EEXIST, kFileExists, to);
        }
        RequireChangeable(target);
        const struct stat targetStatus = StatExisting(target);
        if (!S_ISREG(targetStatus.st_mode)) {
            host::Refuse(EISDIR, kPathFileAccessError, to);
        }
        if (host::IsReadOnly(targetStatus)) {
            host::Refuse(EACCES, kPathFileAccessError, to);
        }
    }

    const host::FileDescriptor input(open(source.host.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen()) {
        ThrowSystemError(errno, from);
    }
    TemporaryFile copy(target.parentHost, target.name, to);
    char buffer[65536];
    for (ssize_t count = 0; (count = host::ReadSome(input.Get(), buffer, sizeof buffer)) != 0;) {
        if (count < 0) {
            ThrowSystemError(errno, from);
        }
        copy.Write(buffer, static_cast<std::size_t>(count));
    }
    KeepModeAndDosAttribute(copy, source.host, sourceStatus);
    const struct timespec times[2] = {{0, UTIME_NOW}, sourceStatus.st_mtim};
    copy.Check(futimens(copy.Descriptor(), times));
    const bool deferred = !target.exists && batchDepth_ > 0;
    copy.CommitAs(target.host, target.exists, !deferred);
    Settle(target, deferred);
}

void HostFileSystem::Rename(const std::string& from, const std::string& to) {
    const Resolved source = Resolve(from, Access::kChange);
    if (source.isRoot) {
        host::Refuse(EBUSY, kPathFileAccessError, from);
    }
    if (!source.parentFound) {
        host::Refuse(ENOENT, kPathNotFound, from);
    }
    if (!source.exists) {
        host::Refuse(ENOENT, kFileNotFound, from);
    }
    if (source.throughLink) {
        host::Refuse(EACCES, kPermissionDenied, from);
    }
    const Resolved target = Resolve(to, Access::kChange);
    if (target.isRoot) {
        host::Refuse(EEXIST, kFileExists, to);
    }
    RequireParentForNewEntry(target);
    if (!target.exists) {
        const int error = host::RenameNoReplace(source.host, target.host);
        if (error != 0) {
            ThrowSystemError(error, error == EEXIST ? to : from);
        }
        if (source.parentHost == target.parentHost) {
            names_->Change(source.parentHost, source.parentStatus, {source.name}, {target.name});
        } else {
            names_->Change(source.parentHost, source.parentStatus, {source.name}, {});
            names_->Change(target.parentHost, target.parentStatus, {}, {target.name});
        }
        return;
    }
    // The target may be the source itself in another case (also on a host that ignores
    // case, where both spellings reach it).
    if (!host::SameEntry(host::Status(source.parentHost), host::Status(target.parentHost)) ||
        !host::SameEntry(host::LinkStatus(source.host), host::LinkStatus(target.host))) {
        host::Refuse(EEXIST, kFileExists, to);
    }
    if (target.requestedName == source.name) {
        return;
    }
    if (rename(source.host.c_str(), host::Join(target.parentHost, target.requestedName).c_str()) !=
        0) {
        ThrowSystemError(errno, from);
    }
    names_->Change(source.parentHost, source.parentStatus, {source.name}, {target.requestedName});
}

void HostFileSystem::DeleteFile(const std::string& path) {
    const Resolved entry = Resolve(path, Access::kChange);
    if (!entry.parentFound) {
        host::Refuse(ENOENT, kPathNotFound, path);
    }
    if (!entry.exists || entry.isRoot) {
        host::Refuse(ENOENT, kFileNotFound, path);
    }
    if (entry.throughLink) {
        host::Refuse(EACCES, kPermissionDenied, path);
    }
    if (!entry.isLink) {
        const struct stat status = StatExisting(entry);
        if (S_ISDIR(status.st_mode)) {
            host::Refuse(EISDIR, kPathFileAccessError, path);
        }
        if (host::IsReadOnly(status)) {
            host::Refuse(EACCES, kPathFileAccessError, path);
        }
    }
    if (unlink(entry.host.c_str()) != 0) {
        ThrowSystemError(errno, path);
    }
    names_->Change(entry.parentHost, entry.parentStatus, {entry.name}, {});
}

std::uint32_t HostFileSystem::GetAttributes(const std::string& path) {
    const Resolved entry = Resolve(path, Access::kRead);
    return AttributesOf(entry.host, entry.name, StatExisting(entry));
}

void HostFileSystem::SetAttributes(const std::string& path, std::uint32_t attributes) {
    const Resolved entry = Resolve(path, Access::kChange);
    const struct stat status = StatExisting(entry);
    RequireChangeable(entry);
    const mode_t mode = (attributes & kAttrReadOnly) != 0
                            ? static_cast<mode_t>(status.st_mode & 07777 & ~0222u)
                            : static_cast<mode_t>((status.st_mode & 07777) | S_IWUSR);
    if (mode != (status.st_mode & 07777) && chmod(entry.host.c_str(), mode) != 0) {
        ThrowSystemError(errno, path);
    }
    const std::uint32_t stored = attributes & (kAttrHidden | kAttrSystem | kAttrArchive);
    const std::uint32_t implied = S_ISDIR(status.st_mode) ? 0u : kAttrArchive;
    if (!ReadDosAttribute(entry.host) && stored == implied) {
        return;
    }
    if (const int error = WriteDosAttribute(entry.host, stored); error != 0) {
        ThrowSystemError(error, path);
    }
}

std::uint64_t HostFileSystem::FileLength(const std::string& path) {
    const struct stat status = StatExisting(Resolve(path, Access::kRead));
    return S_ISREG(status.st_mode) ? static_cast<std::uint64_t>(status.st_size) : 0;
}

FileTime HostFileSystem::GetModifiedTime(const std::string& path) {
    return host::ToFileTime(StatExisting(Resolve(path, Access::kRead)).st_mtim);
}

void HostFileSystem::SetModifiedTime(const std::string& path, FileTime time) {
    const Resolved entry = Resolve(path, Access::kChange);
    StatExisting(entry);
    RequireChangeable(entry);
    const struct timespec times[2] = {{0, UTIME_OMIT}, host::ToTimespec(time)};
    if (utimensat(AT_FDCWD, entry.host.c_str(), times, 0) != 0) {
        ThrowSystemError(errno, path);
    }
}

FileTime HostFileSystem::GetAccessTime(const std::string& path) {
    return host::ToFileTime(StatExisting(Resolve(path, Access::kRead)).st_atim);
}

std::string HostFileSystem::ReadFile(const std::string& path) {
    const Resolved entry = Resolve(path, Access::kRead);
    const struct stat status = StatExisting(entry);
    if (!S_ISREG(status.st_mode)) {
        host::Refuse(EISDIR, kPathFileAccessError, path);
    }
    const host::FileDescriptor input(open(entry.host.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen()) {
        ThrowSystemError(errno, path);
    }
    std::string bytes;
    char buffer[65536];
    for (ssize_t count = 0; (count = host::ReadSome(input.Get(), buffer, sizeof buffer)) != 0;) {
        if (count < 0) {
            ThrowSystemError(errno, path);
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return bytes;
}

std::vector<LineRecord> HostFileSystem::ReadLines(const std::string& path) {
    return SplitLines(ReadFile(path));
}

namespace {

// The bytes of a ReplaceFile call, handed over in pieces of the size asked for.
class WholeBytes : public ByteSource {
public:
    explicit WholeBytes(const std::string& bytes) : bytes_(bytes) {}
    std::int64_t Read(char* data, std::size_t size) override {
        const std::size_t count = std::min(size, bytes_.size() - offset_);
        std::memcpy(data, bytes_.data() + offset_, count);
        offset_ += count;
        return static_cast<std::int64_t>(count);
    }

private:
    const std::string& bytes_;
    std::size_t offset_ = 0;
};

} // namespace

void HostFileSystem::ReplaceFile(const std::string& path, const std::string& bytes) {
    WholeBytes source(bytes);
    static_cast<void>(ReplaceFileFrom(path, source));
}

bool HostFileSystem::ReplaceFileFrom(const std::string& path, ByteSource& source) {
    const Resolved target = Resolve(path, Access::kChange);
    if (target.isRoot) {
        host::Refuse(EISDIR, kPathFileAccessError, path);
    }
    RequireParentForNewEntry(target);
    std::optional<struct stat> existing;
    if (target.exists) {
        RequireChangeable(target);
        existing = StatExisting(target);
        if (!S_ISREG(existing->st_mode)) {
            host::Refuse(EISDIR, kPathFileAccessError, path);
        }
        if (host::IsReadOnly(*existing)) {
            host::Refuse(EACCES, kPathFileAccessError, path);
        }
    }
    TemporaryFile file(target.parentHost, target.name, path);
    std::vector<char> buffer(std::size_t{1} << 16);
    for (;;) {
        const std::int64_t count = source.Read(buffer.data(), buffer.size());
        if (count < 0) {
            return false;
        }
        if (count == 0) {
            break;
        }
        file.Write(buffer.data(), static_cast<std::size_t>(count));
    }
    if (existing) {
        // Where we may not give the file to its owner it becomes ours.
        const int ownerResult = fchown(file.Descriptor(), existing->st_uid, existing->st_gid);
        static_cast<void>(ownerResult);
        KeepModeAndDosAttribute(file, target.host, *existing);
    }
    const bool deferred = !existing && batchDepth_ > 0;
    file.CommitAs(target.host, true, !deferred);
    Settle(target, deferred);
    return true;
}

std::uint64_t HostFileSystem::FreeSpace(const std::string& dir) {
    const Resolved resolved = Resolve(dir, Access::kRead);
    struct statvfs status {};
    if (statvfs(resolved.host.c_str(), &status) != 0) {
        ThrowSystemError(errno, dir);
    }
    return static_cast<std::uint64_t>(status.f_bavail) * status.f_frsize;
}

void HostFileSystem::Settle(const Resolved& entry, bool deferred) {
    if (!entry.exists) {
        names_->Change(entry.parentHost, entry.parentStatus, {}, {entry.name});
    }
    if (deferred) {
        DeferSync(entry);
    } else {
        host::SyncDirectory(entry.parentHost, entry.windowsPath);
    }
}

void HostFileSystem::DeferSync(const Resolved& entry) {
    // The walk that resolved the entry read its directory's status already.
    const auto status = entry.parentStatus ? entry.parentStatus : host::Status(entry.parentHost);
    if (!status || pendingSyncs_.count(status->st_dev) != 0) {
        return;
    }
    const int dirFd = host::OpenDirectory(entry.parentHost);
    if (dirFd < 0) {
        ThrowSystemError(errno, entry.windowsPath);
    }
    pendingSyncs_[status->st_dev] = {dirFd, entry.windowsPath};
}

void HostFileSystem::BeginWriteBatch() {
    ++batchDepth_;
}

void HostFileSystem::EndWriteBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) {
        return;
    }
    const std::map<dev_t, PendingSync> pending = std::move(pendingSyncs_);
    pendingSyncs_.clear();
    int failure = 0;
    std::string failedPath;
    for (const auto& [device, sync] : pending) {
        if (syncfs(sync.dirFd) != 0 && failure == 0) {
            failure = errno;
            failedPath = sync.windowsPath;
        }
        close(sync.dirFd);
    }
    if (failure != 0) {
        ThrowSystemError(failure, failedPath);
    }
}

std::string HostFileSystem::HostPath(const std::string& path) {
    return Resolve(path, Access::kRead).host;
}

void HostFileSystem::SetWorkDirectories(const std::vector<std::string>& dirs) {
    workDirectories_.clear();
    for (const std::string& dir : dirs) {
        std::optional<WindowsPath> parsed = ParseWindowsPath(drives_.Absolute(dir));
        if (!parsed) {
            continue;
        }
        for (std::string& component : parsed->components) {
            component = FoldCase(component);
        }
        workDirectories_.push_back(std::move(*parsed));
    }
}

bool HostFileSystem::IsWorkDirectoryLink(const WindowsPath& path, std::size_t index) const {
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

} // namespace platform
