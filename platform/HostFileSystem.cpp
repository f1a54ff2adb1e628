/*
 * Carries out Windows-style file operations on the host's files. A path is first resolved, for
 * reading or for changing, into a HostEntry with the host path, the parent's status and what is
 * known of the entry; refusals are thrown from that before the target is touched. Whole-file
 * writes go to a temporary file beside the target that is then committed under its name, save that
 * a file made in the current batch may be rewritten in place. When entries come or go, names_ is
 * told, and writes_ is told of created directories and written files, so that it can settle
 * durability.
 */
#include "platform/HostFileSystem.h"

#include "platform/Case.h"
#include "platform/DosAttribute.h"
#include "platform/Encoding.h"
#include "platform/FileError.h"
#include "platform/HostCalls.h"
#include "platform/HostNames.h"
#include "platform/HostPathResolver.h"
#include "platform/HostReplace.h"
#include "platform/LineRecords.h"
#include "platform/SystemError.h"
#include "platform/WindowsPath.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

namespace {

// Read-only comes from the owner's write bit, the other bits from the stored DOS attribute where
// there is one. An ordinary writable file without one gives 0x20; with a stored 0x2 it gives 0x2,
// and with its write bit off as well 0x3.
std::uint32_t AttributesOf(const std::string& hostPath, const std::string& hostName,
                           const struct stat& status) {
    const bool isDirectory = S_ISDIR(status.st_mode);
    std::uint32_t attributes = isDirectory ? kAttrDirectory : kAttrArchive;
    if (host::IsReadOnly(status)) {
        attributes |= kAttrReadOnly;
    }
    if (const auto dos = ReadDosAttribute(hostPath)) {
        // A stored attribute decides the archive bit too, so the default is cleared first;
        // otherwise a file whose archive bit was taken off would still show it.
        attributes &= ~static_cast<std::uint32_t>(kAttrArchive);
        attributes |= *dos & (kAttrHidden | kAttrSystem | kAttrArchive);
    }
    // A leading dot hides the entry whatever the stored attribute says.
    if (!hostName.empty() && hostName[0] == '.') {
        attributes |= kAttrHidden;
    }
    return attributes;
}

} // namespace

// An empty clock falls back to the host's real time. The resolver works with the same names_ that
// listings read and changes update.
HostFileSystem::HostFileSystem(const DriveMap& drives, Clock clock)
    : names_(clock ? std::move(clock) : Clock(host::RealTimeNow)), resolver_(drives, names_) {}

HostFileSystem::~HostFileSystem() = default;

std::uint64_t HostFileSystem::DirectoryReads() const {
    return names_.Reads();
}

std::string HostFileSystem::ListedDirectory(const std::string& dir) const {
    const HostEntry entry = Resolve(dir, Access::kRead);
    RequireDirectory(entry);
    return entry.host;
}

namespace {

// The entry of a listing for the host name, or none: gone meanwhile, a broken link, a device
// or pipe that Windows would not show, or hidden or system where those are left out.
std::optional<DirEntry> ListedEntry(int dirFd, std::string& hostPath, std::size_t nameStart,
                                    const std::string& hostName, bool includeHiddenAndSystem) {
    // Entries are looked up relative to the open directory, so the listing stays with that
    // directory even if its path is renamed meanwhile.
    struct stat itemStatus {};
    if (fstatat(dirFd, hostName.c_str(), &itemStatus, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    const bool isLink = S_ISLNK(itemStatus.st_mode);
    // For a link the second call overwrites itemStatus with the target's status, so type, size and
    // mode below are those of the target, while isLink remembers the entry itself.
    if ((isLink && fstatat(dirFd, hostName.c_str(), &itemStatus, 0) != 0) ||
        !(S_ISDIR(itemStatus.st_mode) || S_ISREG(itemStatus.st_mode))) {
        return std::nullopt;
    }
    // The caller's path buffer is reused: everything from nameStart on is replaced by this name,
    // which spares building a new path for each entry.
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
    host::FoldedNames scratch;
    int error = 0;
    const host::FoldedNames* names = names_.Names(hostDir, dirFd.Get(), scratch, error);
    if (names == nullptr) {
        ThrowSystemError(error, dir);
    }
    // In folded order already, one entry per folded name.
    std::vector<DirEntry> entries;
    entries.reserve(names->size());
    // Joining an empty name leaves the path ending in one slash: "/srv/a" becomes "/srv/a/" and
    // nameStart is 7, where ListedEntry puts each name.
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

// Reads the directory itself instead of asking names_, because it needs the entry type that
// readdir supplies. With it, unwanted regular files are skipped without a stat call, which is what
// makes this cheaper than ListDirectory in directories full of files.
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
    // VisibleNames hands back names without their types, so the types are kept here by host name.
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
    for (const auto& [folded, hostName] : host::VisibleNames(hostNames)) {
        const unsigned char type = types[hostName];
        // A link may lead to a directory, and some file systems report DT_UNKNOWN for everything,
        // so both need the closer look in ListedEntry.
        const bool maybeDirectory = type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN;
        if (!(maybeDirectory || (type == DT_REG && isWanted(folded)))) {
            continue;
        }
        auto listed = ListedEntry(dirFd.Get(), hostPath, nameStart, hostName, false);
        // A link or an entry of unknown type may have turned out to be a regular file, so its name
        // is checked again now that the type is known.
        if (listed && (listed->isDirectory || isWanted(folded))) {
            entries.push_back(std::move(*listed));
        }
    }
    return entries;
}

// The queries never throw: a path that cannot be resolved holds nothing.
std::optional<struct stat> HostFileSystem::StatusForQuery(const std::string& path) const {
    try {
        // Resolve throws FileError for a path it cannot follow; Exists, IsDirectory and IsFile all
        // come through here and so answer false for it.
        HostEntry entry = Resolve(path, Access::kRead);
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
    const struct stat status = RequireDirectory(Resolve(dir, Access::kRead));
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// The drive root counts as existing, so creating it is refused with 58 like any other directory
// that is already there.
void HostFileSystem::CreateDirectory(const std::string& dir) {
    const HostEntry entry = Resolve(dir, Access::kChange);
    if (entry.isRoot || entry.exists) {
        host::Refuse(EEXIST, kFileExists, dir);
    }
    RequireParentForNewEntry(entry);
    // The process umask takes its bits off 0777.
    if (mkdir(entry.host.c_str(), 0777) != 0) {
        ThrowSystemError(errno, dir);
    }
    // parentStatus was taken by Resolve before mkdir, so it describes the parent as it was before
    // this change. The same holds for the other calls of Change here.
    names_.Change(entry.parentHost, entry.parentStatus, {}, {entry.name});
    names_.KeepCreated(entry.host);
    writes_.CreatedDirectory(entry.parentHost, entry.parentStatus, entry.windowsPath);
}

// The order of the checks decides the number reported: 75 for a drive root, 76 for a missing
// directory, 70 for a path that passes through a link. Only then is the entry itself examined.
void HostFileSystem::RemoveDirectory(const std::string& dir) {
    const HostEntry entry = Resolve(dir, Access::kChange);
    if (entry.isRoot) {
        host::Refuse(EBUSY, kPathFileAccessError, dir);
    }
    if (!entry.parentFound || !entry.exists) {
        host::Refuse(ENOENT, kPathNotFound, dir);
    }
    if (entry.throughLink) {
        host::Refuse(EACCES, kPermissionDenied, dir);
    }
    // rmdir does not accept a link, so the link is unlinked, and its target stays untouched. This
    // comes before the type and read-only checks because those would look at the target.
    if (entry.isLink) {
        if (unlink(entry.host.c_str()) != 0) {
            ThrowSystemError(errno, dir);
        }
        names_.Change(entry.parentHost, entry.parentStatus, {entry.name}, {});
        return;
    }
    const struct stat status = StatExisting(entry);
    if (!S_ISDIR(status.st_mode)) {
        host::Refuse(ENOTDIR, kPathNotFound, dir);
    }
    // rmdir goes by the permissions of the parent, not by the mode of the directory removed, so
    // the host alone would not refuse this.
    if (host::IsReadOnly(status)) {
        host::Refuse(EACCES, kPathFileAccessError, dir);
    }
    if (rmdir(entry.host.c_str()) != 0) {
        ThrowSystemError(errno, dir);
    }
    names_.Change(entry.parentHost, entry.parentStatus, {entry.name}, {});
}

// Source and target are both checked in full before the temporary file is made, so a refusal
// leaves nothing behind. The bytes, mode, DOS attribute and times are all put on the temporary
// file, and the target name changes only at the commit.
void HostFileSystem::CopyFile(const std::string& from, const std::string& to, bool overwrite) {
    const HostEntry source = Resolve(from, Access::kRead);
    const struct stat sourceStatus = StatExisting(source);
    // A link to a regular file passes, because the source was resolved for reading and its content
    // is what gets copied.
    if (!S_ISREG(sourceStatus.st_mode)) {
        host::Refuse(EISDIR, kPathFileAccessError, from);
    }
    const HostEntry target = Resolve(to, Access::kChange);
    RequireParentForNewEntry(target);
    std::optional<struct stat> existing;
    if (target.exists) {
        if (!overwrite) {
            host::Refuse(EEXIST, kFileExists, to);
        }
        RequireChangeable(target);
        existing = StatExisting(target);
        if (!S_ISREG(existing->st_mode)) {
            host::Refuse(EISDIR, kPathFileAccessError, to);
        }
        if (host::IsReadOnly(*existing)) {
            host::Refuse(EACCES, kPathFileAccessError, to);
        }
    }

    const host::FileDescriptor input(open(source.host.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen()) {
        ThrowSystemError(errno, from);
    }
    host::TemporaryFile copy(target.parentHost, target.name, to);
    host::ReadToEnd(input.Get(), from,
                    [&copy](const char* data, std::size_t size) { copy.Write(data, size); });
    host::KeepModeAndDosAttribute(copy, source.host, sourceStatus);
    // The access time becomes now and the modification time is the source's. This has to follow
    // the last write, since writing would stamp the file with the current time again.
    const struct timespec times[2] = {{0, UTIME_NOW}, sourceStatus.st_mtim};
    copy.Check(futimens(copy.Descriptor(), times));
    // Asked once and used for both the commit and Settle, so that the two agree on whether the
    // file's durability is left to the end of the batch.
    const bool deferred = writes_.Defers(target.host, existing);
    Settle(target, copy.CommitAs(target.host, target.exists, !deferred), deferred);
}

// Two cases: a free target name gets a rename that will not overwrite, and an existing target is
// accepted only when it is the source under another spelling.
void HostFileSystem::Rename(const std::string& from, const std::string& to) {
    const HostEntry source = Resolve(from, Access::kChange);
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
    const HostEntry target = Resolve(to, Access::kChange);
    if (target.isRoot) {
        host::Refuse(EEXIST, kFileExists, to);
    }
    RequireParentForNewEntry(target);
    if (!target.exists) {
        const int error = host::RenameNoReplace(source.host, target.host);
        if (error != 0) {
            // EEXIST means something appeared at the target after it was resolved, so the error
            // names that path; other failures are reported for the source.
            ThrowSystemError(error, error == EEXIST ? to : from);
        }
        // Within one directory the old and the new name go into a single change, as both belong to
        // the same parent status; a move between directories touches two parents, and each gets
        // its own.
        if (source.parentHost == target.parentHost) {
            names_.Change(source.parentHost, source.parentStatus, {source.name}, {target.name});
        } else {
            names_.Change(source.parentHost, source.parentStatus, {source.name}, {});
            names_.Change(target.parentHost, target.parentStatus, {}, {target.name});
        }
        return;
    }
    // The target may be the source itself in another case (also on a host that ignores
    // case, where both spellings reach it).
    if (!host::SameEntry(host::Status(source.parentHost), host::Status(target.parentHost)) ||
        !host::SameEntry(host::LinkStatus(source.host), host::LinkStatus(target.host))) {
        host::Refuse(EEXIST, kFileExists, to);
    }
    // The spelling is already exactly as asked, so there is nothing to do.
    if (target.requestedName == source.name) {
        return;
    }
    // target.host carries the spelling found on disk, so the new path is built from requestedName:
    // renaming "Panel.cfg" to "PANEL.CFG" resolves to the existing entry, yet must produce the new
    // capitals. A plain rename is used, since one that refuses existing targets could fail where
    // the host ignores case.
    if (rename(source.host.c_str(), host::Join(target.parentHost, target.requestedName).c_str()) !=
        0) {
        ThrowSystemError(errno, from);
    }
    names_.Change(source.parentHost, source.parentStatus, {source.name}, {target.requestedName});
}

// A missing parent gives 76, a missing file 53, a link on the way 70, and a directory or read-only
// file 75.
void HostFileSystem::DeleteFile(const std::string& path) {
    const HostEntry entry = Resolve(path, Access::kChange);
    if (!entry.parentFound) {
        host::Refuse(ENOENT, kPathNotFound, path);
    }
    if (!entry.exists || entry.isRoot) {
        host::Refuse(ENOENT, kFileNotFound, path);
    }
    if (entry.throughLink) {
        host::Refuse(EACCES, kPermissionDenied, path);
    }
    // Removing a link leaves its target alone, so the target's type and mode do not matter here.
    if (!entry.isLink) {
        const struct stat status = StatExisting(entry);
        if (S_ISDIR(status.st_mode)) {
            host::Refuse(EISDIR, kPathFileAccessError, path);
        }
        // unlink needs write permission on the directory only, so a read-only file would go
        // without complaint if this check were left out.
        if (host::IsReadOnly(status)) {
            host::Refuse(EACCES, kPathFileAccessError, path);
        }
    }
    if (unlink(entry.host.c_str()) != 0) {
        ThrowSystemError(errno, path);
    }
    names_.Change(entry.parentHost, entry.parentStatus, {entry.name}, {});
}

// The entry's host name is passed along because a leading dot makes it hidden.
std::uint32_t HostFileSystem::GetAttributes(const std::string& path) {
    const HostEntry entry = Resolve(path, Access::kRead);
    return AttributesOf(entry.host, entry.name, StatExisting(entry));
}

void HostFileSystem::SetAttributes(const std::string& path, std::uint32_t attributes) {
    const HostEntry entry = Resolve(path, Access::kChange);
    const struct stat status = StatExisting(entry);
    RequireChangeable(entry);
    // Setting read-only takes the write bit from everyone, clearing it gives it back to the owner
    // alone: 0664 becomes 0444 and then 0644. The mask 07777 drops the file type bits, which are
    // not part of a mode for chmod.
    const mode_t mode = (attributes & kAttrReadOnly) != 0
                            ? static_cast<mode_t>(status.st_mode & 07777 & ~0222u)
                            : static_cast<mode_t>((status.st_mode & 07777) | S_IWUSR);
    // A mode that is already right is not set again, so a caller that may not chmod the file can
    // still change its other attributes.
    if (mode != (status.st_mode & 07777) && chmod(entry.host.c_str(), mode) != 0) {
        ThrowSystemError(errno, path);
    }
    const std::uint32_t stored = attributes & (kAttrHidden | kAttrSystem | kAttrArchive);
    // This is what AttributesOf reports when nothing is stored. Asking for 0x20 on a file without
    // a stored attribute therefore writes nothing, while asking for 0 must store it, or the
    // archive bit would show again. Where an attribute is already stored it is written anew in
    // either case, since the old value would otherwise stay in force.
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
    // Anything but a regular file reports 0, as the host's size of a directory has no meaning for
    // the caller.
    return S_ISREG(status.st_mode) ? static_cast<std::uint64_t>(status.st_size) : 0;
}

FileTime HostFileSystem::GetModifiedTime(const std::string& path) {
    return host::ToFileTime(StatExisting(Resolve(path, Access::kRead)).st_mtim);
}

void HostFileSystem::SetModifiedTime(const std::string& path, FileTime time) {
    const HostEntry entry = Resolve(path, Access::kChange);
    // Called for its check alone: it throws when there is no such entry.
    StatExisting(entry);
    RequireChangeable(entry);
    // UTIME_OMIT leaves the access time as it is.
    const struct timespec times[2] = {{0, UTIME_OMIT}, host::ToTimespec(time)};
    if (utimensat(AT_FDCWD, entry.host.c_str(), times, 0) != 0) {
        ThrowSystemError(errno, path);
    }
}

FileTime HostFileSystem::GetAccessTime(const std::string& path) {
    return host::ToFileTime(StatExisting(Resolve(path, Access::kRead)).st_atim);
}

std::string HostFileSystem::ReadFile(const std::string& path) {
    const HostEntry entry = Resolve(path, Access::kRead);
    const struct stat status = StatExisting(entry);
    // Checked before the open, since opening a named pipe for reading would wait for a writer.
    if (!S_ISREG(status.st_mode)) {
        host::Refuse(EISDIR, kPathFileAccessError, path);
    }
    const host::FileDescriptor input(open(entry.host.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen()) {
        ThrowSystemError(errno, path);
    }
    std::string bytes;
    host::ReadToEnd(input.Get(), path,
                    [&bytes](const char* data, std::size_t size) { bytes.append(data, size); });
    return bytes;
}

std::vector<LineRecord> HostFileSystem::ReadLines(const std::string& path) {
    return SplitLines(ReadFile(path));
}

namespace {

// The most a replacement reads ahead to rewrite a file in place; a longer one is written
// beside the file and renamed over it.
constexpr std::size_t kRewriteLimit = std::size_t{16} << 20;

// The bytes of a ReplaceFile call, handed over in pieces of the size asked for.
class WholeBytes : public ByteSource {
public:
    explicit WholeBytes(const std::string& bytes) : bytes_(bytes) {}
    std::int64_t Read(char* data, std::size_t size) override {
        // offset_ never passes the end, so the subtraction cannot wrap. 100000 bytes read in
        // pieces of 65536 come as 65536, 34464 and then 0, which marks the end.
        const std::size_t count = std::min(size, bytes_.size() - offset_);
        std::memcpy(data, bytes_.data() + offset_, count);
        offset_ += count;
        return static_cast<std::int64_t>(count);
    }

private:
    // Held by reference: the string must outlive this object, as it does within ReplaceFile.
    const std::string& bytes_;
    std::size_t offset_ = 0;
};

} // namespace

void HostFileSystem::ReplaceFile(const std::string& path, const std::string& bytes) {
    WholeBytes source(bytes);
    // The result can be dropped because WholeBytes never returns -1; all other failures arrive as
    // exceptions.
    static_cast<void>(ReplaceFileFrom(path, source));
}

// Bytes go one of two ways. A file the batch made is first read ahead into whole and, if it fits
// the limit, rewritten in place; everything else, and whatever the first way turns down, goes
// through a temporary file. source is read once from start to end and cannot be rewound, so bytes
// already taken stay in whole for the second way.
bool HostFileSystem::ReplaceFileFrom(const std::string& path, ByteSource& source) {
    const HostEntry target = Resolve(path, Access::kChange);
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
    std::vector<char> buffer(std::size_t{1} << 16);
    std::string whole;
    bool read = false;
    if (existing && writes_.Defers(target.host, existing)) {
        // A file this batch created, rewritten in place where nothing else links it. Read
        // whole before the file is touched: the source may be the file itself (an archive
        // restored over its copy), and one that fails leaves the file as it was.
        while (!read && whole.size() <= kRewriteLimit) {
            // The limit is tested before each piece, so whole may pass it by up to one buffer.
            // Content of exactly 16777216 bytes still gets the further read that returns 0 and
            // sets read; one byte more ends the loop with read false.
            const std::int64_t count = source.Read(buffer.data(), buffer.size());
            if (count < 0) {
                return false;
            }
            read = count == 0;
            whole.append(buffer.data(), static_cast<std::size_t>(count));
        }
        if (read && RewriteInPlace(target, whole, *existing)) {
            return true;
        }
    }
    host::TemporaryFile file(target.parentHost, target.name, path);
    // Any bytes read ahead go first. If the source was already finished, the loop below does not
    // run; if nothing was read ahead, this writes nothing.
    file.Write(whole.data(), whole.size());
    while (!read) {
        const std::int64_t count = source.Read(buffer.data(), buffer.size());
        if (count < 0) {
            // Nothing has been committed at this point, so the target still has its old content.
            return false;
        }
        read = count == 0;
        file.Write(buffer.data(), static_cast<std::size_t>(count));
    }
    if (existing) {
        // Where we may not give the file to its owner it becomes ours.
        const int ownerResult = fchown(file.Descriptor(), existing->st_uid, existing->st_gid);
        static_cast<void>(ownerResult);
        // This follows fchown because a change of owner can clear the set-user-ID and set-group-ID
        // bits, which the copied mode then restores.
        host::KeepModeAndDosAttribute(file, target.host, *existing);
    }
    const bool deferred = writes_.Defers(target.host, existing);
    Settle(target, file.CommitAs(target.host, true, !deferred), deferred);
    return true;
}

// False means the file was not rewritten and the caller still has to write it by way of a
// temporary file. Call this only where Defers has said yes, since the write is settled as
// deferred.
bool HostFileSystem::RewriteInPlace(const HostEntry& entry, const std::string& bytes,
                                    const struct stat& existing) {
    try {
        if (!host::RewriteInPlace(entry.host, bytes, existing, entry.windowsPath)) {
            return false;
        }
    } catch (const FileError&) {
        // A write that fails here costs the file, so its name is taken out of names_ before the
        // error goes on.
        names_.Change(entry.parentHost, entry.parentStatus, {entry.name}, {});
        throw;
    }
    // No names_.Change is needed on success: nothing was created, renamed or removed in the
    // directory.
    writes_.Settle(entry.parentHost, entry.parentStatus, entry.windowsPath, true);
    return true;
}

std::uint64_t HostFileSystem::FreeSpace(const std::string& dir) {
    const HostEntry resolved = Resolve(dir, Access::kRead);
    struct statvfs status {};
    if (statvfs(resolved.host.c_str(), &status) != 0) {
        ThrowSystemError(errno, dir);
    }
    // f_bavail counts the blocks open to ordinary users, without those reserved for root, in units
    // of f_frsize: 1000 blocks of 4096 give 4096000 bytes. The cast comes first so that the
    // product is computed in 64 bits.
    return static_cast<std::uint64_t>(status.f_bavail) * status.f_frsize;
}

// The common end of CopyFile and ReplaceFileFrom after a commit. written is the status CommitAs
// returned, and deferred must be the value that commit was made with.
void HostFileSystem::Settle(const HostEntry& entry, const struct stat& written, bool deferred) {
    if (entry.exists) {
        // The temporary file came and went: the names are as they were.
        names_.Change(entry.parentHost, entry.parentStatus, {}, {});
    } else {
        names_.Change(entry.parentHost, entry.parentStatus, {}, {entry.name});
    }
    writes_.Settle(entry.parentHost, entry.parentStatus, entry.windowsPath, deferred);
    if (deferred) {
        // Recording the path with its new status lets a later Defers recognise the file as the
        // batch's own when it is replaced again.
        writes_.Created(entry.host, written);
    }
}

void HostFileSystem::BeginWriteBatch() {
    writes_.BeginBatch();
}

void HostFileSystem::EndWriteBatch() {
    writes_.EndBatch();
}

std::string HostFileSystem::HostPath(const std::string& path) {
    // The entry need not exist as far as this method is concerned; only a path that Resolve
    // rejects throws.
    return Resolve(path, Access::kRead).host;
}

void HostFileSystem::SetWorkDirectories(const std::vector<std::string>& dirs) {
    resolver_.SetWorkDirectories(dirs);
}

// Methods that alter an entry pass kChange and the rest kRead, CopyFile using one for each side. A
// new method that writes must pass kChange, as the rules on links depend on it.
HostEntry HostFileSystem::Resolve(const std::string& path, Access access) const {
    return resolver_.Resolve(path, access);
}

} // namespace platform
