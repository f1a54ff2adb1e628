/*
 * Wraps the POSIX calls used on host paths and open descriptors. Queries report a missing entry as
 * an empty optional, the open and rename helpers pass errno back to the caller, and the reading
 * and flushing helpers throw a FileError that carries the Windows path the user knows. No state is
 * kept between calls, so errno has to be saved wherever a close comes before it is used.
 */
#include "platform/HostCalls.h"

#include "platform/FileError.h"
#include "platform/SystemError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <time.h>
#include <unistd.h>

namespace platform::host {

std::string Join(const std::string& directory, const std::string& name) {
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

bool SameEntry(const std::optional<struct stat>& a, const std::optional<struct stat>& b) {
    return a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

bool IsReadOnly(const struct stat& status) {
    return (status.st_mode & S_IWUSR) == 0;
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

int OpenDirectory(const std::string& hostDir) {
    return open(hostDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The stream takes over the descriptor it is given and closes it with closedir, so it gets a
// duplicate and the caller's dirFd stays open.
DirHandle OpenEntries(int dirFd) {
    const int ownFd = dup(dirFd);
    if (ownFd < 0) {
        return nullptr;
    }
    DirHandle dir(fdopendir(ownFd));
    if (!dir) {
        // close may overwrite errno, which the caller reads to learn why fdopendir failed.
        const int error = errno;
        close(ownFd);
        errno = error;
    }
    return dir;
}

std::optional<std::vector<std::string>> ReadNames(int dirFd, int& error) {
    const DirHandle dir = OpenEntries(dirFd);
    if (!dir) {
        error = errno;
        return std::nullopt;
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    return names;
}

namespace {

// read(), again where a signal interrupted it: the count, 0 at the end, -1 with errno set.
ssize_t ReadSome(int fd, char* data, std::size_t size) {
    for (;;) {
        const ssize_t count = read(fd, data, size);
        if (count >= 0 || errno != EINTR) {
            return count;
        }
    }
}

} // namespace

// take may be called many times with up to 65536 bytes each, and not at all for an empty file. The
// data is valid only during the call, as the next read reuses the buffer.
void ReadToEnd(int fd, const std::string& windowsPath,
               const std::function<void(const char* data, std::size_t size)>& take) {
    char buffer[65536];
    for (ssize_t count = 0; (count = ReadSome(fd, buffer, sizeof buffer)) != 0;) {
        if (count < 0) {
            ThrowSystemError(errno, windowsPath);
        }
        take(buffer, static_cast<std::size_t>(count));
    }
}

int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // These two can mean that the file system or the kernel does not know the flag. An EINVAL with
    // another cause, such as moving a directory into itself, comes back from the plain rename
    // below.
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // The link itself is looked at, so a broken link also counts as an existing target.
    if (LinkStatus(to)) {
        return EEXIST;
    }
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void SyncDirectory(const std::string& hostDir, const std::string& windowsPath) {
    const int fd = OpenDirectory(hostDir);
    if (fd < 0) {
        ThrowSystemError(errno, windowsPath);
    }
    const int result = fsync(fd);
    const int error = errno;
    close(fd);
    if (result != 0) {
        ThrowSystemError(error, windowsPath);
    }
}

std::int64_t Nanoseconds(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

std::int64_t RealTimeNow() {
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

FileTime ToFileTime(const struct timespec& time) {
    return FileTime(std::chrono::duration_cast<FileTime::duration>(
        std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)));
}

// Rounding down keeps tv_nsec from going negative for times before 1970: -0.25 s becomes -1 s and
// 750000000 ns, where truncation would give 0 s and -250000000 ns.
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

void Refuse(int errnoValue, int number, const std::string& path) {
    throw FileError(number, std::strerror(errnoValue), path);
}

} // namespace platform::host
