/*
 * Puts file content in place by writing a temporary file in the target's directory and renaming
 * it, or by overwriting a known file in place, and decides when the result is forced to disk. A
 * temporary file goes through writing, then CommitAs; without a successful commit its destructor
 * removes it. For batches, Defers tells whether the flush can wait, Settle and Created record what
 * was written, and the outermost EndBatch syncs each recorded device once.
 */
#include "platform/HostReplace.h"

#include "platform/DosAttribute.h"
#include "platform/HostCalls.h"
#include "platform/SystemError.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace platform::host {

namespace {

// Writes all of data at the descriptor's offset; 0, or the error that stopped it.
int WriteAll(int fd, const char* data, std::size_t size) {
    // write may take fewer bytes than asked, so the loop moves on by what was taken; an
    // interrupted call is repeated from the same place.
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

} // namespace

TemporaryFile::TemporaryFile(const std::string& hostDir, const std::string& targetName,
                             const std::string& windowsPath)
    : windowsPath_(windowsPath) {
    // Short enough for any name the directory holds; created as a new file is, so the
    // process's umask applies.
    const std::string stem = Join(hostDir, "." + targetName.substr(0, 200) + ".");
    static std::mt19937 random{std::random_device{}()};
    // O_EXCL makes open fail on a name already taken instead of opening that file, and only this
    // failure is worth another suffix. After 100 taken names the last EEXIST is thrown.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%06x", static_cast<unsigned>(random() & 0xFFFFFF));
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

TemporaryFile::~TemporaryFile() {
    if (fd_ >= 0) {
        close(fd_);
    }
    if (!committed_) {
        unlink(path_.c_str());
    }
}

void TemporaryFile::Write(const char* data, std::size_t size) {
    if (const int error = WriteAll(fd_, data, size); error != 0) {
        Fail(error);
    }
}

void TemporaryFile::Check(int result) {
    if (result != 0) {
        Fail(errno);
    }
}

void TemporaryFile::CheckError(int error) {
    if (error != 0) {
        Fail(error);
    }
}

struct stat TemporaryFile::CommitAs(const std::string& target, bool replaceExisting, bool flush) {
    if (flush) {
        // Flushed before the rename, or a crash could leave the target's name on a file whose data
        // never reached the disk.
        Check(fsync(fd_));
    }
    struct stat status {};
    // Read while the descriptor is open; the rename keeps device and inode, so they also identify
    // the file at target.
    Check(fstat(fd_, &status));
    const int fd = fd_;
    // Cleared before close, so the destructor does not close the same number again if close fails.
    fd_ = -1;
    if (close(fd) != 0) {
        Fail(errno);
    }
    const int error = replaceExisting ? (rename(path_.c_str(), target.c_str()) == 0 ? 0 : errno)
                                      : RenameNoReplace(path_, target);
    if (error != 0) {
        Fail(error);
    }
    // Set only after the rename; any earlier failure leaves the destructor to remove the temporary
    // file.
    committed_ = true;
    return status;
}

void TemporaryFile::Fail(int error) {
    ThrowSystemError(error, windowsPath_);
}

void KeepModeAndDosAttribute(TemporaryFile& file, const std::string& sourceHost,
                             const struct stat& source) {
    // The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky.
    // Unlike the mode given to open, this one is not cut by the umask.
    file.Check(fchmod(file.Descriptor(), source.st_mode & 07777));
    if (const auto dos = ReadDosAttribute(sourceHost)) {
        file.CheckError(WriteDosAttribute(file.Path(), *dos));
    }
}

bool RewriteInPlace(const std::string& hostPath, const std::string& bytes,
                    const struct stat& expected, const std::string& windowsPath) {
    // Opened without O_TRUNC, so the content stays whole until the checks below have passed.
    const int fd = open(hostPath.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    // Checked on the open descriptor, so a rename at hostPath after this cannot redirect the
    // write. Another link would show the new content under its own name too.
    if (fstat(fd, &status) != 0 || status.st_dev != expected.st_dev ||
        status.st_ino != expected.st_ino || status.st_nlink != 1) {
        close(fd);
        return false;
    }
    // Written from the start and cut to length after, not emptied first: ext4 starts writing
    // out a file emptied and written again at its close.
    int error = WriteAll(fd, bytes.data(), bytes.size());
    // Needed only when the old content was longer: 4 bytes over 10 leave 6 old ones to cut off.
    if (error == 0 && static_cast<std::uintmax_t>(status.st_size) > bytes.size() &&
        ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        error = errno;
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        // The old content is already partly overwritten, so the file is removed rather than left
        // as a mixture.
        unlink(hostPath.c_str());
        ThrowSystemError(error, windowsPath);
    }
    return true;
}

DurableWrites::~DurableWrites() {
    for (const auto& [device, pending] : pending_) {
        close(pending.dirFd);
    }
}

void DurableWrites::EndBatch() {
    // After two BeginBatch calls the first EndBatch only lowers the depth to 1; the second does
    // the syncing.
    if (depth_ == 0 || --depth_ > 0) {
        return;
    }
    // Moved out before the syncs, so a throw below leaves no closed descriptor for the destructor
    // to close again.
    const std::map<dev_t, PendingSync> pending = std::move(pending_);
    pending_.clear();
    created_.clear();
    int failure = 0;
    std::string failedPath;
    for (const auto& [device, sync] : pending) {
        // A failure does not stop the loop: the other devices are still synced and every
        // descriptor closed, and the first error is thrown at the end.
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

bool DurableWrites::Defers(const std::string& hostPath,
                           const std::optional<struct stat>& replaced) const {
    if (depth_ == 0) {
        return false;
    }
    if (!replaced) {
        return true;
    }
    // The path alone is not enough: if another file has since taken its place, device and inode
    // differ and the replacement is flushed at once.
    const auto created = created_.find(hostPath);
    return created != created_.end() &&
           created->second == std::pair{replaced->st_dev, replaced->st_ino};
}

void DurableWrites::Settle(const std::string& hostDir, const std::optional<struct stat>& dirStatus,
                           const std::string& windowsPath, bool deferred) {
    if (deferred) {
        Defer(hostDir, dirStatus, windowsPath);
    } else {
        ++flushedAlone_;
        SyncDirectory(hostDir, windowsPath);
    }
}

void DurableWrites::Created(const std::string& hostPath, const struct stat& written) {
    if (depth_ > 0) {
        // Overwrites the earlier record, so a third write to the same path is compared with the
        // second file.
        created_[hostPath] = {written.st_dev, written.st_ino};
    }
}

void DurableWrites::CreatedDirectory(const std::string& hostDir,
                                     const std::optional<struct stat>& dirStatus,
                                     const std::string& windowsPath) {
    if (depth_ > 0) {
        Defer(hostDir, dirStatus, windowsPath);
    }
}

void DurableWrites::Defer(const std::string& hostDir, const std::optional<struct stat>& dirStatus,
                          const std::string& windowsPath) {
    // The walk that resolved the entry read its directory's status already.
    const auto status = dirStatus ? dirStatus : Status(hostDir);
    // One descriptor per device is enough, since syncfs covers the whole file system. The Windows
    // path kept is that of the first write there, and a failed sync is reported for it.
    if (!status || pending_.count(status->st_dev) != 0) {
        return;
    }
    const int dirFd = OpenDirectory(hostDir);
    if (dirFd < 0) {
        ThrowSystemError(errno, windowsPath);
    }
    pending_[status->st_dev] = {dirFd, windowsPath};
}

} // namespace platform::host
