#include "platform/HostFileSystem.h"

#include "platform/Case.h"
#include "platform/DosAttribute.h"
#include "platform/Encoding.h"
#include "platform/FileError.h"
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
#include <map>
#include <memory>
#include <random>
#include <unistd.h>

namespace platform {

namespace {

std::string JoinHost(const std::string& directory, const std::string& name) {
    if (!directory.empty() && directory.back() == '/') {
        return directory + name;
    }
    return directory + "/" + name;
}

std::optional<struct stat> LinkStatus(const std::string& hostPath) {
    struct stat status {};
    if (lstat(hostPath.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status;
}

std::optional<struct stat> Status(const std::string& hostPath) {
    struct stat status {};
    if (stat(hostPath.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status;
}

template <typename StatusOf>
bool SameEntry(const std::string& hostA, const std::string& hostB, StatusOf statusOf) {
    const auto a = statusOf(hostA);
    const auto b = statusOf(hostB);
    return a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

bool IsReadOnly(const struct stat& status) {
    return (status.st_mode & S_IWUSR) == 0;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }

private:
    int fd_;
};

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// Raw host names of a directory without "." and "..".
std::optional<std::vector<std::string>> ReadHostNames(const std::string& hostDir, int& error) {
    DirHandle dir(opendir(hostDir.c_str()));
    if (!dir) {
        error = errno;
        return std::nullopt;
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    return names;
}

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
std::map<std::string, std::string> VisibleNames(const std::vector<std::string>& hostNames) {
    std::map<std::string, std::string> byFolded;
    for (const std::string& hostName : hostNames) {
        const std::string decoded = DecodeText(hostName);
        if (!IsValidWindowsName(decoded)) {
            continue;
        }
        auto [it, inserted] = byFolded.emplace(FoldCase(decoded), hostName);
        if (!inserted && hostName < it->second) {
            it->second = hostName;
        }
    }
    return byFolded;
}

// The host name a Windows name stands for in a directory: the exact spelling first, then
// the listing ignoring case.
std::optional<std::string> FindHostName(const std::string& hostDir, const std::string& name) {
    if (LinkStatus(JoinHost(hostDir, name))) {
        return name;
    }
    DirHandle dir(opendir(hostDir.c_str()));
    if (!dir) {
        return std::nullopt;
    }
    // Directories of thousands of files are searched once per lookup: plain ASCII names,
    // by far the most, are compared in place.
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

std::uint32_t AttributesOf(const std::string& hostPath, const std::string& hostName,
                           const struct stat& status) {
    const bool isDirectory = S_ISDIR(status.st_mode);
    std::uint32_t attributes = isDirectory ? kAttrDirectory : kAttrArchive;
    if (IsReadOnly(status)) {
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

FileTime ToFileTime(const struct timespec& time) {
    return FileTime(std::chrono::duration_cast<FileTime::duration>(
        std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)));
}

struct timespec ToTimespec(FileTime time) {
    const auto sinceEpoch = time.time_since_epoch();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - seconds);
    struct timespec result {};
    result.tv_sec = static_cast<time_t>(seconds.count());
    result.tv_nsec = static_cast<long>(nanoseconds.count());
    return result;
}

int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    if (LinkStatus(to)) {
        return EEXIST;
    }
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void SyncDirectory(const std::string& hostDir) {
    const int fd = open(hostDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// A hidden file beside the target that becomes the target by a rename, or is removed.
class TemporaryFile {
public:
    TemporaryFile(const std::string& hostDir, const std::string& targetName,
                  const std::string& windowsPath)
        : windowsPath_(windowsPath) {
        // Short enough for any name the directory holds; created as a new file is, so the
        // process's umask applies.
        const std::string stem = JoinHost(hostDir, "." + targetName.substr(0, 200) + ".");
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

    // Flushes and closes the file, then renames it to target.
    void CommitAs(const std::string& target, bool replaceExisting) {
        Check(fsync(fd_));
        const int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0) {
            Fail(errno);
        }
        const int error = replaceExisting ? (rename(path_.c_str(), target.c_str()) == 0 ? 0 : errno)
                                          : RenameNoReplace(path_, target);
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

[[noreturn]] void Refuse(int errnoValue, int number, const std::string& path) {
    throw FileError(number, std::strerror(errnoValue), path);
}

} // namespace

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
};

HostFileSystem::Resolved HostFileSystem::Resolve(const std::string& path) const {
    Resolved entry;
    entry.windowsPath = path;
    const std::optional<WindowsPath> parsed = ParseWindowsPath(drives_.Absolute(path));
    if (!parsed) {
        Refuse(EINVAL, kPathFileAccessError, path);
    }
    const std::optional<std::filesystem::path> root = drives_.HostRoot(parsed->drive);
    if (!root) {
        Refuse(ENODEV, kDeviceUnavailable, path);
    }
    std::string current = root->string();
    if (parsed->components.empty()) {
        entry.isRoot = true;
        entry.host = current;
        entry.exists = Status(current).has_value();
        return entry;
    }
    const std::size_t last = parsed->components.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const std::string& component = parsed->components[i];
        std::optional<std::string> hostName;
        if (entry.parentFound) {
            hostName = FindHostName(current, component);
        }
        if (!hostName) {
            entry.parentFound = false;
            current = JoinHost(current, component);
            continue;
        }
        current = JoinHost(current, *hostName);
        const auto linkStatus = LinkStatus(current);
        if (linkStatus && S_ISLNK(linkStatus->st_mode) && !IsWorkDirectoryLink(*parsed, i)) {
            entry.throughLink = true;
        }
        const auto status = Status(current);
        if (!status || !S_ISDIR(status->st_mode)) {
            entry.parentFound = false;
        }
    }
    entry.parentHost = current;
    entry.requestedName = parsed->components[last];
    std::optional<std::string> hostName;
    if (entry.parentFound) {
        hostName = FindHostName(current, entry.requestedName);
    }
    entry.name = hostName.value_or(entry.requestedName);
    entry.host = JoinHost(current, entry.name);
    if (hostName) {
        const auto linkStatus = LinkStatus(entry.host);
        entry.exists = linkStatus.has_value();
        entry.isLink = linkStatus && S_ISLNK(linkStatus->st_mode);
    }
    return entry;
}

struct stat HostFileSystem::StatExisting(const Resolved& entry) const {
    if (!entry.parentFound) {
        Refuse(ENOENT, kPathNotFound, entry.windowsPath);
    }
    const auto status = entry.exists ? Status(entry.host) : std::nullopt;
    if (!status) {
        Refuse(ENOENT, kFileNotFound, entry.windowsPath);
    }
    return *status;
}

void HostFileSystem::RequireChangeable(const Resolved& entry) const {
    if (!entry.parentFound) {
        Refuse(ENOENT, kPathNotFound, entry.windowsPath);
    }
    if (entry.throughLink || entry.isLink) {
        Refuse(EACCES, kPermissionDenied, entry.windowsPath);
    }
}

void HostFileSystem::RequireParentForNewEntry(const Resolved& entry) const {
    if (!entry.parentFound) {
        Refuse(ENOENT, kPathNotFound, entry.windowsPath);
    }
    if (entry.throughLink) {
        Refuse(EACCES, kPermissionDenied, entry.windowsPath);
    }
}

std::vector<DirEntry> HostFileSystem::ListDirectory(const std::string& dir,
                                                    bool includeHiddenAndSystem) {
    const Resolved entry = Resolve(dir);
    if (!entry.parentFound || !entry.exists) {
        Refuse(ENOENT, kPathNotFound, dir);
    }
    const auto status = Status(entry.host);
    if (!status || !S_ISDIR(status->st_mode)) {
        Refuse(ENOTDIR, kPathNotFound, dir);
    }
    int error = 0;
    const auto hostNames = ReadHostNames(entry.host, error);
    if (!hostNames) {
        ThrowSystemError(error, dir);
    }
    // In folded order already, one entry per folded name.
    std::vector<DirEntry> entries;
    for (const auto& [folded, hostName] : VisibleNames(*hostNames)) {
        const std::string hostPath = JoinHost(entry.host, hostName);
        const auto linkStatus = LinkStatus(hostPath);
        const auto itemStatus = Status(hostPath);
        // Gone meanwhile, a broken link, or a device or pipe that Windows would not show.
        if (!linkStatus || !itemStatus ||
            !(S_ISDIR(itemStatus->st_mode) || S_ISREG(itemStatus->st_mode))) {
            continue;
        }
        const std::uint32_t attributes = AttributesOf(hostPath, hostName, *itemStatus);
        if (!includeHiddenAndSystem && (attributes & (kAttrHidden | kAttrSystem)) != 0) {
            continue;
        }
        entries.push_back({DecodeText(hostName), S_ISDIR(itemStatus->st_mode), attributes,
                           S_ISLNK(linkStatus->st_mode)});
    }
    return entries;
}

bool HostFileSystem::Exists(const std::string& path) {
    try {
        const Resolved entry = Resolve(path);
        return entry.exists && Status(entry.host).has_value();
    } catch (const FileError&) {
        return false;
    }
}

bool HostFileSystem::IsDirectory(const std::string& path) {
    try {
        const Resolved entry = Resolve(path);
        const auto status = entry.exists ? Status(entry.host) : std::nullopt;
        return status && S_ISDIR(status->st_mode);
    } catch (const FileError&) {
        return false;
    }
}

bool HostFileSystem::IsFile(const std::string& path) {
    try {
        const Resolved entry = Resolve(path);
        const auto status = entry.exists ? Status(entry.host) : std::nullopt;
        return status && S_ISREG(status->st_mode);
    } catch (const FileError&) {
        return false;
    }
}

bool HostFileSystem::IsLink(const std::string& path) {
    try {
        return Resolve(path).isLink;
    } catch (const FileError&) {
        return false;
    }
}

DirectoryId HostFileSystem::DirectoryIdentity(const std::string& dir) {
    const Resolved entry = Resolve(dir);
    if (!entry.parentFound || !entry.exists) {
        Refuse(ENOENT, kPathNotFound, dir);
    }
    const auto status = Status(entry.host);
    if (!status || !S_ISDIR(status->st_mode)) {
        Refuse(ENOTDIR, kPathNotFound, dir);
    }
    return {static_cast<std::uint64_t>(status->st_dev), static_cast<std::uint64_t>(status->st_ino)};
}

void HostFileSystem::CreateDirectory(const std::string& dir) {
    const Resolved entry = Resolve(dir);
    if (entry.isRoot || entry.exists) {
        Refuse(EEXIST, kFileExists, dir);
    }
    RequireParentForNewEntry(entry);
    if (mkdir(entry.host.c_str(), 0777) != 0) {
        ThrowSystemError(errno, dir);
    }
}

void HostFileSystem::RemoveDirectory(const std::string& dir) {
    const Resolved entry = Resolve(dir);
    if (entry.isRoot) {
        Refuse(EBUSY, kPathFileAccessError, dir);
    }
    if (!entry.parentFound || !entry.exists) {
        Refuse(ENOENT, kPathNotFound, dir);
    }
    if (entry.throughLink) {
        Refuse(EACCES, kPermissionDenied, dir);
    }
    if (entry.isLink) {
        if (unlink(entry.host.c_str()) != 0) {
            ThrowSystemError(errno, dir);
        }
        return;
    }
    const struct stat status = StatExisting(entry);
    if (!S_ISDIR(status.st_mode)) {
        Refuse(ENOTDIR, kPathNotFound, dir);
    }
    if (IsReadOnly(status)) {
        Refuse(EACCES, kPathFileAccessError, dir);
    }
    if (rmdir(entry.host.c_str()) != 0) {
        ThrowSystemError(errno, dir);
    }
}

void HostFileSystem::CopyFile(const std::string& from, const std::string& to, bool overwrite) {
    const Resolved source = Resolve(from);
    const struct stat sourceStatus = StatExisting(source);
    if (!S_ISREG(sourceStatus.st_mode)) {
        Refuse(EISDIR, kPathFileAccessError, from);
    }
    const Resolved target = Resolve(to);
    RequireParentForNewEntry(target);
    if (target.exists) {
        if (!overwrite) {
            Refuse(EEXIST, kFileExists, to);
        }
        RequireChangeable(target);
        const struct stat targetStatus = StatExisting(target);
        if (!S_ISREG(targetStatus.st_mode)) {
            Refuse(EISDIR, kPathFileAccessError, to);
        }
        if (IsReadOnly(targetStatus)) {
            Refuse(EACCES, kPathFileAccessError, to);
        }
    }

    const FileDescriptor input(open(source.host.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen()) {
        ThrowSystemError(errno, from);
    }
    TemporaryFile copy(target.parentHost, target.name, to);
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(input.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowSystemError(errno, from);
        }
        if (count == 0) {
            break;
        }
        copy.Write(buffer, static_cast<std::size_t>(count));
    }
    KeepModeAndDosAttribute(copy, source.host, sourceStatus);
    const struct timespec times[2] = {{0, UTIME_NOW}, sourceStatus.st_mtim};
    copy.Check(futimens(copy.Descriptor(), times));
    copy.CommitAs(target.host, target.exists);
    SyncDirectory(target.parentHost);
}

void HostFileSystem::Rename(const std::string& from, const std::string& to) {
    const Resolved source = Resolve(from);
    if (source.isRoot) {
        Refuse(EBUSY, kPathFileAccessError, from);
    }
    if (!source.parentFound) {
        Refuse(ENOENT, kPathNotFound, from);
    }
    if (!source.exists) {
        Refuse(ENOENT, kFileNotFound, from);
    }
    if (source.throughLink) {
        Refuse(EACCES, kPermissionDenied, from);
    }
    const Resolved target = Resolve(to);
    if (target.isRoot) {
        Refuse(EEXIST, kFileExists, to);
    }
    RequireParentForNewEntry(target);
    if (!target.exists) {
        const int error = RenameNoReplace(source.host, target.host);
        if (error != 0) {
            ThrowSystemError(error, error == EEXIST ? to : from);
        }
        return;
    }
    // The target may be the source itself in another case (also on a host that ignores
    // case, where both spellings reach it).
    if (!SameEntry(source.parentHost, target.parentHost, Status) ||
        !SameEntry(source.host, target.host, LinkStatus)) {
        Refuse(EEXIST, kFileExists, to);
    }
    if (target.requestedName != source.name &&
        rename(source.host.c_str(), JoinHost(target.parentHost, target.requestedName).c_str()) !=
            0) {
        ThrowSystemError(errno, from);
    }
}

void HostFileSystem::DeleteFile(const std::string& path) {
    const Resolved entry = Resolve(path);
    if (!entry.parentFound) {
        Refuse(ENOENT, kPathNotFound, path);
    }
    if (!entry.exists || entry.isRoot) {
        Refuse(ENOENT, kFileNotFound, path);
    }
    if (entry.throughLink) {
        Refuse(EACCES, kPermissionDenied, path);
    }
    if (!entry.isLink) {
        const struct stat status = StatExisting(entry);
        if (S_ISDIR(status.st_mode)) {
            Refuse(EISDIR, kPathFileAccessError, path);
        }
        if (IsReadOnly(status)) {
            Refuse(EACCES, kPathFileAccessError, path);
        }
    }
    if (unlink(entry.host.c_str()) != 0) {
        ThrowSystemError(errno, path);
    }
}

std::uint32_t HostFileSystem::GetAttributes(const std::string& path) {
    const Resolved entry = Resolve(path);
    return AttributesOf(entry.host, entry.name, StatExisting(entry));
}

void HostFileSystem::SetAttributes(const std::string& path, std::uint32_t attributes) {
    const Resolved entry = Resolve(path);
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
    const struct stat status = StatExisting(Resolve(path));
    return S_ISREG(status.st_mode) ? static_cast<std::uint64_t>(status.st_size) : 0;
}

FileTime HostFileSystem::GetModifiedTime(const std::string& path) {
    return ToFileTime(StatExisting(Resolve(path)).st_mtim);
}

void HostFileSystem::SetModifiedTime(const std::string& path, FileTime time) {
    const Resolved entry = Resolve(path);
    StatExisting(entry);
    RequireChangeable(entry);
    const struct timespec times[2] = {{0, UTIME_OMIT}, ToTimespec(time)};
    if (utimensat(AT_FDCWD, entry.host.c_str(), times, 0) != 0) {
        ThrowSystemError(errno, path);
    }
}

FileTime HostFileSystem::GetAccessTime(const std::string& path) {
    return ToFileTime(StatExisting(Resolve(path)).st_atim);
}

std::string HostFileSystem::ReadFile(const std::string& path) {
    const Resolved entry = Resolve(path);
    const struct stat status = StatExisting(entry);
    if (!S_ISREG(status.st_mode)) {
        Refuse(EISDIR, kPathFileAccessError, path);
    }
    const FileDescriptor input(open(entry.host.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen()) {
        ThrowSystemError(errno, path);
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(input.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowSystemError(errno, path);
        }
        if (count == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return bytes;
}

std::vector<LineRecord> HostFileSystem::ReadLines(const std::string& path) {
    return SplitLines(ReadFile(path));
}

void HostFileSystem::ReplaceFile(const std::string& path, const std::string& bytes) {
    const Resolved target = Resolve(path);
    if (target.isRoot) {
        Refuse(EISDIR, kPathFileAccessError, path);
    }
    RequireParentForNewEntry(target);
    std::optional<struct stat> existing;
    if (target.exists) {
        RequireChangeable(target);
        existing = StatExisting(target);
        if (!S_ISREG(existing->st_mode)) {
            Refuse(EISDIR, kPathFileAccessError, path);
        }
        if (IsReadOnly(*existing)) {
            Refuse(EACCES, kPathFileAccessError, path);
        }
    }
    TemporaryFile file(target.parentHost, target.name, path);
    file.Write(bytes.data(), bytes.size());
    if (existing) {
        // Where we may not give the file to its owner it becomes ours.
        const int ownerResult = fchown(file.Descriptor(), existing->st_uid, existing->st_gid);
        static_cast<void>(ownerResult);
        KeepModeAndDosAttribute(file, target.host, *existing);
    }
    file.CommitAs(target.host, true);
    SyncDirectory(target.parentHost);
}

std::string HostFileSystem::HostPath(const std::string& path) {
    return Resolve(path).host;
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
