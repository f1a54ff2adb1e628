#pragma once

#include "platform/FileSystem.h"

#include <cstdint>
#include <dirent.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

// Thin calls of the host's file system for HostFileSystem and its parts: host paths as they
// are, errno turned into a FileError where a call fails the operation.
namespace platform::host {

std::string Join(const std::string& directory, const std::string& name);

// The entry itself (lstat) or what it leads to (stat); empty where there is none.
std::optional<struct stat> LinkStatus(const std::string& hostPath);
std::optional<struct stat> Status(const std::string& hostPath);
// Both exist and are one file.
bool SameEntry(const std::optional<struct stat>& a, const std::optional<struct stat>& b);
bool IsReadOnly(const struct stat& status);

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();
    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }

private:
    int fd_;
};

// A directory opened for reading its entries or for fstat; -1 with errno set on failure.
int OpenDirectory(const std::string& hostDir);

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;
// A stream of the entries of the directory open as dirFd, which stays open on its own; the
// two share one position, so a descriptor is listed once. Null with errno set on failure.
DirHandle OpenEntries(int dirFd);
// Raw host names of the directory open as dirFd, without "." and "..", as OpenEntries.
std::optional<std::vector<std::string>> ReadNames(int dirFd, int& error);

// Reads the file open as fd to its end, again where a signal interrupted a read, handing
// each piece to take; a failed read throws for windowsPath.
void ReadToEnd(int fd, const std::string& windowsPath,
               const std::function<void(const char* data, std::size_t size)>& take);

// Renames unless the target exists; 0 or the errno.
int RenameNoReplace(const std::string& from, const std::string& to);
// Flushes the directory's entries to the disk; a failure throws like a failed write, for
// windowsPath.
void SyncDirectory(const std::string& hostDir, const std::string& windowsPath);

std::int64_t Nanoseconds(const struct timespec& time);
// Now, on the clock the host stamps files with.
std::int64_t RealTimeNow();
FileTime ToFileTime(const struct timespec& time);
struct timespec ToTimespec(FileTime time);

// A refusal with the stable number given and the system's description of errnoValue.
[[noreturn]] void Refuse(int errnoValue, int number, const std::string& path);

} // namespace platform::host
