#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <utility>

// A file appears under its name whole and durably: written to a hidden temporary file beside
// it, then renamed over it.
namespace platform::host {

// A hidden file beside the target that becomes the target by a rename, or is removed.
// Failures throw FileError for windowsPath.
class TemporaryFile {
public:
    TemporaryFile(const std::string& hostDir, const std::string& targetName,
                  const std::string& windowsPath);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    int Descriptor() const { return fd_; }
    const std::string& Path() const { return path_; }

    void Write(const char* data, std::size_t size);
    // result is the return value of a call that sets errno on failure.
    void Check(int result);
    void CheckError(int error);
    // Closes the file, flushed first where asked, then renames it to target, over an
    // existing one only where replaceExisting is set. The status of the file now at target.
    struct stat CommitAs(const std::string& target, bool replaceExisting, bool flush);

private:
    [[noreturn]] void Fail(int error);

    std::string windowsPath_;
    std::string path_;
    int fd_ = -1;
    bool committed_ = false;
};

// The mode and DOS attribute of the file at sourceHost, whose status is source.
void KeepModeAndDosAttribute(TemporaryFile& file, const std::string& sourceHost,
                             const struct stat& source);

// Writes bytes over the content of the file at hostPath, which keeps its inode, mode, owner
// and DOS attribute. False, with nothing written, where hostPath is no longer the file whose
// status is expected or that file has another link. A write that fails removes the file
// (only a file no one else has seen is rewritten) and throws FileError for windowsPath.
bool RewriteInPlace(const std::string& hostPath, const std::string& bytes,
                    const struct stat& expected, const std::string& windowsPath);

// When what is written reaches the disk. A file that replaces another is flushed before its
// rename, and so is every file outside a write batch, its directory after the rename. In a
// batch a new file and the directories written in are left to the end of the outermost
// batch, which syncs each file system the batch wrote to once. So is a file that replaces
// one this batch created: what it replaces was never made durable, and the end makes both
// durable at once.
class DurableWrites {
public:
    DurableWrites() = default;
    DurableWrites(const DurableWrites&) = delete;
    DurableWrites& operator=(const DurableWrites&) = delete;
    ~DurableWrites();

    void BeginBatch() { ++depth_; }
    // Throws FileError where the final flush failed; an end without a batch does nothing.
    void EndBatch();

    // Whether a file written now at hostPath is left unflushed until the batch's end; replaced
    // is the status of the file it replaces, if any.
    bool Defers(const std::string& hostPath, const std::optional<struct stat>& replaced) const;
    // A file was renamed into hostDir, whose status (links followed) dirStatus is where
    // known: its directory is flushed now, or left to the batch's end where deferred.
    void Settle(const std::string& hostDir, const std::optional<struct stat>& dirStatus,
                const std::string& windowsPath, bool deferred);
    // A file left unflushed, whose status is written, is now at hostPath: replacing it later
    // in the batch is left to the batch's end as well.
    void Created(const std::string& hostPath, const struct stat& written);
    // A directory was created in hostDir: in a batch, its file system is synced at the end.
    void CreatedDirectory(const std::string& hostDir, const std::optional<struct stat>& dirStatus,
                          const std::string& windowsPath);

    // How many written files were flushed on their own so far.
    std::uint64_t FlushedAlone() const { return flushedAlone_; }

private:
    void Defer(const std::string& hostDir, const std::optional<struct stat>& dirStatus,
               const std::string& windowsPath);

    struct PendingSync {
        int dirFd = -1;
        std::string windowsPath;
    };

    int depth_ = 0;
    std::map<dev_t, PendingSync> pending_; // by device
    // The files the batch created, by host path: their device and inode.
    std::map<std::string, std::pair<dev_t, ino_t>> created_;
    std::uint64_t flushedAlone_ = 0;
};

} // namespace platform::host
