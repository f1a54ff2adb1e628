#pragma once

#include "platform/DriveMap.h"
#include "platform/FileSystem.h"
#include "platform/HostListingCache.h"
#include "platform/HostPathResolver.h"
#include "platform/HostReplace.h"
#include "platform/WindowsPath.h"

#include <cstdint>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace platform {

// The Windows file system over the host directories of a drive map. Names are matched
// ignoring case (the exact spelling first, then the directory's listing, where of several
// host names that differ only in case the lowest in byte order is the one seen); names a
// Windows path cannot hold are not listed; Wine's DOS attribute (xattr user.DOSATTRIB) is
// read and written. The drive map must outlive this object.
//
// Links: reading follows them. Creating, writing, copying to, renaming, deleting and setting
// attributes or times refuse (70) a path that passes through a link, unless the path lies in a
// work directory and the link at or above it; DeleteFile and RemoveDirectory on a link
// remove the link.
//
// The directory listings that lookups ignoring case and enumeration read are kept between
// calls (HostListingCache), and the program's own creates, renames and deletes update them;
// an outside change in the same directory within the same clock tick as one of them is the
// one change such a listing can miss.
//
// Outside a write batch every file written is flushed, with its directory, before the call
// returns; in a batch a new file is not, and the batch's end syncs each file system the batch
// wrote to once. A replacement of a file the batch created, linked once, is read whole (up
// to 16 MiB) and written over that file in place: no temporary file, no inode made or freed.
class HostFileSystem : public FileSystem {
public:
    // Nanoseconds since the epoch, on the clock the host stamps files with.
    using Clock = HostListingCache::Clock;

    explicit HostFileSystem(const DriveMap& drives, Clock clock = {});
    ~HostFileSystem() override;
    HostFileSystem(const HostFileSystem&) = delete;
    HostFileSystem& operator=(const HostFileSystem&) = delete;

    std::vector<DirEntry> ListDirectory(const std::string& dir,
                                        bool includeHiddenAndSystem = false) override;
    std::vector<DirEntry>
    ListDirectoriesAndNamedFiles(const std::string& dir,
                                 const std::vector<std::string>& fileNames) override;

    bool Exists(const std::string& path) override;
    bool IsDirectory(const std::string& path) override;
    bool IsFile(const std::string& path) override;
    bool IsLink(const std::string& path) override;
    DirectoryId DirectoryIdentity(const std::string& dir) override;

    void CreateDirectory(const std::string& dir) override;
    void RemoveDirectory(const std::string& dir) override;
    void CopyFile(const std::string& from, const std::string& to, bool overwrite) override;
    void Rename(const std::string& from, const std::string& to) override;
    void DeleteFile(const std::string& path) override;

    std::uint32_t GetAttributes(const std::string& path) override;
    void SetAttributes(const std::string& path, std::uint32_t attributes) override;
    std::uint64_t FileLength(const std::string& path) override;
    FileTime GetModifiedTime(const std::string& path) override;
    void SetModifiedTime(const std::string& path, FileTime time) override;
    FileTime GetAccessTime(const std::string& path) override;

    std::string ReadFile(const std::string& path) override;
    std::vector<LineRecord> ReadLines(const std::string& path) override;
    void ReplaceFile(const std::string& path, const std::string& bytes) override;
    bool ReplaceFileFrom(const std::string& path, ByteSource& source) override;
    std::uint64_t FreeSpace(const std::string& dir) override;

    void BeginWriteBatch() override;
    void EndWriteBatch() override;

    std::string HostPath(const std::string& path) override;
    void SetWorkDirectories(const std::vector<std::string>& dirs) override;

    // How often a directory's listing was read from the host so far.
    std::uint64_t DirectoryReads() const;
    // How many written files were flushed on their own, not by a batch's end, so far.
    std::uint64_t FilesFlushedAlone() const { return writes_.FlushedAlone(); }

private:
    using Access = HostPathResolver::Access;
    HostEntry Resolve(const std::string& path, Access access) const;
    std::optional<struct stat> StatusForQuery(const std::string& path) const;
    // The host directory of a directory to be listed.
    std::string ListedDirectory(const std::string& dir) const;
    // A file, whose status is written, was written under its name in the entry's directory:
    // flushed now, or left to the batch's end where deferred.
    void Settle(const HostEntry& entry, const struct stat& written, bool deferred);
    // Writes bytes over the existing file the batch created (host::RewriteInPlace); false
    // where it is no longer that file alone.
    bool RewriteInPlace(const HostEntry& entry, const std::string& bytes,
                        const struct stat& existing);

    HostListingCache names_;
    HostPathResolver resolver_; // over names_
    host::DurableWrites writes_;
};

} // namespace platform
