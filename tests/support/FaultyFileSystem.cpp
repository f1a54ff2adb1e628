/*
 * Puts a decision to fail in front of another file system's operations. The overrides here hand
 * their operation and path to Check, which counts the call, compares it with the faults chosen by
 * change number, call number and path, and throws on the first match. Only when Check returns does
 * the call reach inner_, so an injected failure leaves the disk as it was; EndWriteBatch alone
 * uses the opposite order. The counters run over the object's whole life, except the change count,
 * which can be restarted.
 */
#include "tests/support/FaultyFileSystem.h"

#include "platform/Case.h"
#include "platform/FileError.h"

#include <cerrno>
#include <cstring>

namespace testsupport {

namespace {

// Gives paths that differ only in case or trailing backslashes the same key. Stopping at three
// characters keeps a drive root whole: "c:\pkg\" loses its last backslash, "c:\" does not.
std::string FoldedPath(const std::string& path) {
    std::string folded = platform::FoldCase(path);
    while (folded.size() > 3 && folded.back() == '\\') {
        folded.pop_back();
    }
    return folded;
}

// Numbers without a case of their own get the text of a general I/O error; the exception still
// carries the number that was asked for.
std::string DescriptionOf(int errorNumber) {
    switch (errorNumber) {
    case platform::kFileNotFound:
    case platform::kPathNotFound:
        return std::strerror(ENOENT);
    case platform::kFileExists:
        return std::strerror(EEXIST);
    case platform::kDiskFull:
        return std::strerror(ENOSPC);
    case platform::kPermissionDenied:
        return std::strerror(EACCES);
    case platform::kDeviceUnavailable:
        return std::strerror(ENODEV);
    case platform::kDiskNotReady:
        return std::strerror(ENOMEDIUM);
    default:
        return std::strerror(EIO);
    }
}

} // namespace

FaultyFileSystem& FaultyFileSystem::FailOn(FaultyOperation operation, const std::string& path,
                                           int errorNumber) {
    pathFaults_.push_back({operation, FoldedPath(path), errorNumber});
    return *this;
}

// n counts from the creation of the object, not from this call: after two deletes, n = 3 fails the
// next one.
FaultyFileSystem& FaultyFileSystem::FailOnCall(FaultyOperation operation, int n, int errorNumber) {
    callFaults_.push_back({operation, n, errorNumber});
    return *this;
}

FaultyFileSystem& FaultyFileSystem::FailOnChange(int n, int errorNumber) {
    // Relative to the changes already made: with changes_ at 4 and n = 2, the sixth change fails.
    // Only one such fault is held, so a second call replaces the first.
    failingChange_ = changes_ + n;
    failingChangeError_ = errorNumber;
    return *this;
}

void FaultyFileSystem::RestartChangeCount() {
    changes_ = 0;
    // Check increments before it compares, so the count is at least 1 there and 0 matches no
    // change.
    failingChange_ = 0;
}

int FaultyFileSystem::Calls(FaultyOperation operation) const {
    const auto it = calls_.find(operation);
    return it == calls_.end() ? 0 : it->second;
}

// The three kinds of fault are tried in a fixed order, and the first match ends the call. The call
// is counted before any of them, so a call failed by its change number still uses up its call
// number, and a call fault set for that same number does not fire later.
void FaultyFileSystem::Check(FaultyOperation operation, const std::string& path,
                             const std::string& otherPath) {
    const int call = ++calls_[operation];
    // The short circuit keeps List and Read out of changes_. A Flush does count as a change.
    if (IsChange(operation) && ++changes_ == failingChange_) {
        ++failures_;
        throw platform::FileError(failingChangeError_, DescriptionOf(failingChangeError_), path);
    }
    for (const CallFault& fault : callFaults_) {
        if (fault.operation == operation && fault.call == call) {
            ++failures_;
            throw platform::FileError(fault.errorNumber, DescriptionOf(fault.errorNumber), path);
        }
    }
    if (pathFaults_.empty()) {
        return;
    }
    const std::string folded = FoldedPath(path);
    const std::string otherFolded = otherPath.empty() ? std::string() : FoldedPath(otherPath);
    for (const PathFault& fault : pathFaults_) {
        if (fault.operation != operation) {
            continue;
        }
        // Operations with a single path leave otherPath empty, and that must not count as a match.
        if (fault.foldedPath == folded || (!otherPath.empty() && fault.foldedPath == otherFolded)) {
            ++failures_;
            // The error names the path that matched, spelled as the caller passed it rather than
            // folded.
            throw platform::FileError(fault.errorNumber, DescriptionOf(fault.errorNumber),
                                      fault.foldedPath == folded ? path : otherPath);
        }
    }
}

std::vector<platform::DirEntry> FaultyFileSystem::ListDirectory(const std::string& dir,
                                                                bool includeHiddenAndSystem) {
    Check(FaultyOperation::List, dir);
    return inner_.ListDirectory(dir, includeHiddenAndSystem);
}

std::vector<platform::DirEntry>
FaultyFileSystem::ListDirectoriesAndNamedFiles(const std::string& dir,
                                               const std::vector<std::string>& fileNames) {
    Check(FaultyOperation::List, dir);
    return inner_.ListDirectoriesAndNamedFiles(dir, fileNames);
}

void FaultyFileSystem::CreateDirectory(const std::string& dir) {
    Check(FaultyOperation::CreateDirectory, dir);
    inner_.CreateDirectory(dir);
}

void FaultyFileSystem::RemoveDirectory(const std::string& dir) {
    Check(FaultyOperation::RemoveDirectory, dir);
    inner_.RemoveDirectory(dir);
}

void FaultyFileSystem::CopyFile(const std::string& from, const std::string& to, bool overwrite) {
    // The destination goes first, so a failure chosen by call or change number names the file
    // being written. Rename passes its source first.
    Check(FaultyOperation::Copy, to, from);
    inner_.CopyFile(from, to, overwrite);
}

void FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
    Check(FaultyOperation::Rename, from, to);
    inner_.Rename(from, to);
}

void FaultyFileSystem::DeleteFile(const std::string& path) {
    Check(FaultyOperation::Delete, path);
    inner_.DeleteFile(path);
}

void FaultyFileSystem::SetAttributes(const std::string& path, std::uint32_t attributes) {
    Check(FaultyOperation::SetAttributes, path);
    inner_.SetAttributes(path, attributes);
}

void FaultyFileSystem::SetModifiedTime(const std::string& path, platform::FileTime time) {
    Check(FaultyOperation::SetModifiedTime, path);
    inner_.SetModifiedTime(path, time);
}

std::string FaultyFileSystem::ReadFile(const std::string& path) {
    Check(FaultyOperation::Read, path);
    return inner_.ReadFile(path);
}

std::vector<platform::LineRecord> FaultyFileSystem::ReadLines(const std::string& path) {
    Check(FaultyOperation::Read, path);
    return inner_.ReadLines(path);
}

bool FaultyFileSystem::ReplaceFileFrom(const std::string& path, platform::ByteSource& source) {
    Check(FaultyOperation::Replace, path);
    return inner_.ReplaceFileFrom(path, source);
}

void FaultyFileSystem::ReplaceFile(const std::string& path, const std::string& bytes) {
    Check(FaultyOperation::Replace, path);
    inner_.ReplaceFile(path, bytes);
}

void FaultyFileSystem::EndWriteBatch() {
    // The batch underneath is closed before the fault can be thrown, so a failed flush does not
    // leave it open. If the inner call itself throws, the flush is not counted.
    inner_.EndWriteBatch();
    Check(FaultyOperation::Flush, "");
}

} // namespace testsupport
