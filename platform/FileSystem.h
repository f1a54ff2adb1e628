#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Windows file attribute bits (FAT values).
enum Attribute : std::uint32_t {
    kAttrNormal = 0x0,
    kAttrReadOnly = 0x1,
    kAttrHidden = 0x2,
    kAttrSystem = 0x4,
    kAttrDirectory = 0x10,
    kAttrArchive = 0x20,
};

using FileTime = std::chrono::system_clock::time_point;

struct DirEntry {
    std::string name; // as the host spells it, decoded to UTF-8
    bool isDirectory = false;
    std::uint32_t attributes = kAttrNormal;
    bool isLink = false;    // the entry is a link; reading goes through it, writing never does
    std::uint64_t size = 0; // a file's length in bytes (of its target, for a link)
};

// The real directory behind a path, links followed: a walk that meets one identity twice has
// met a loop of links.
struct DirectoryId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    auto operator<=>(const DirectoryId&) const = default;
};

// One line of a text file: its bytes without the ending, and the ending itself
// ("\r\n", "\n", "\r", or empty for a last line without one).
struct LineRecord {
    std::string bytes;
    std::string ending;
};

// Bytes handed over piece by piece, so a large file is written without being held whole.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to size bytes into data: their count, 0 at the end, or -1 when the bytes are wrong
    // or cannot be had.
    virtual std::int64_t Read(char* data, std::size_t size) = 0;
};

// The Windows file system the program assumes, over the host. Every path is a
// Windows-form path ("c:\stage\panel\panel.cfg"), resolved through the drive map,
// ignoring case in every component. Operations that fail throw FileError; the queries
// (Exists, IsDirectory, IsFile, IsLink) never throw. Reading follows links; an operation
// that changes anything refuses a path that passes through a link (70), and a read-only
// file is never written, overwritten or deleted (75).
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Entries of one directory in FoldCase order, without "." and "..", without names a
    // Windows path cannot hold; hidden and system entries only when asked for.
    virtual std::vector<DirEntry> ListDirectory(const std::string& dir,
                                                bool includeHiddenAndSystem = false) = 0;
    // The entries of ListDirectory that are directories or files named one of fileNames
    // (ignoring case), hidden and system entries left out, for walks that look for names:
    // other files are told apart by the listing's entry types alone.
    virtual std::vector<DirEntry>
    ListDirectoriesAndNamedFiles(const std::string& dir,
                                 const std::vector<std::string>& fileNames) = 0;

    virtual bool Exists(const std::string& path) = 0;
    virtual bool IsDirectory(const std::string& path) = 0;
    virtual bool IsFile(const std::string& path) = 0;
    // The entry itself is a link (to a directory or a file).
    virtual bool IsLink(const std::string& path) = 0;
    virtual DirectoryId DirectoryIdentity(const std::string& dir) = 0;

    // Fails when the directory exists or its parent is missing.
    virtual void CreateDirectory(const std::string& dir) = 0;
    // Fails when the directory is not empty; a link is removed as a link.
    virtual void RemoveDirectory(const std::string& dir) = 0;
    // Keeps the modification time; fails when the target exists unless overwrite is set.
    virtual void CopyFile(const std::string& from, const std::string& to, bool overwrite) = 0;
    // Files and directories; fails when the target exists.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // Refuses a read-only file; a link is removed as a link.
    virtual void DeleteFile(const std::string& path) = 0;

    virtual std::uint32_t GetAttributes(const std::string& path) = 0;
    virtual void SetAttributes(const std::string& path, std::uint32_t attributes) = 0;
    virtual std::uint64_t FileLength(const std::string& path) = 0;
    virtual FileTime GetModifiedTime(const std::string& path) = 0;
    virtual void SetModifiedTime(const std::string& path, FileTime time) = 0;
    virtual FileTime GetAccessTime(const std::string& path) = 0;

    virtual std::string ReadFile(const std::string& path) = 0;
    virtual std::vector<LineRecord> ReadLines(const std::string& path) = 0;
    // Writes a new file or replaces an existing one whole: a hidden temporary file in the
    // same directory is flushed and renamed over the target, which keeps its mode and DOS
    // attribute. A read-only target is refused and stays as it was.
    virtual void ReplaceFile(const std::string& path, const std::string& bytes) = 0;
    // As ReplaceFile, with the bytes read from source to its end. False when the source
    // failed: the target stays as it was and no temporary file is left. A file the current
    // write batch created may instead be written over in place once the source was read
    // whole; a write that fails there removes it, as it was never made durable.
    virtual bool ReplaceFileFrom(const std::string& path, ByteSource& source) = 0;
    // The bytes free for the program on the file system that holds the directory.
    virtual std::uint64_t FreeSpace(const std::string& dir) = 0;

    // Between BeginWriteBatch and the matching EndWriteBatch a file written where none was
    // is not flushed on its own, nor is one that replaces a file the batch created (a
    // compressed file restored after its copy): what the batch created is made durable once,
    // when the outermost batch ends, and EndWriteBatch throws FileError when that fails. A
    // file that replaces one from before the batch is flushed before its rename, in a batch
    // or not. A file system that writes durably at once has nothing to defer.
    virtual void BeginWriteBatch() {}
    virtual void EndWriteBatch() {}

    // The host path a Windows path stands for (for libraries that open files themselves).
    virtual std::string HostPath(const std::string& path) = 0;

    // The directories the program works in (its locations, its own directory). A link at or
    // above one of them is where the user keeps that directory, so changes in it are made
    // through that link; a link further down is refused as anywhere else. Replaces the
    // earlier set.
    virtual void SetWorkDirectories(const std::vector<std::string>& dirs) = 0;
};

} // namespace platform
