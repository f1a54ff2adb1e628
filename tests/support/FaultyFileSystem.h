#pragma once

#include "platform/FileError.h"
#include "platform/FileSystem.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Operations a FaultyFileSystem can fail.
enum class FaultyOperation {
    List, // ListDirectory, ListDirectoriesAndNamedFiles
    CreateDirectory,
    RemoveDirectory,
    Copy, // CopyFile
    Rename,
    Delete, // DeleteFile
    SetAttributes,
    SetModifiedTime,
    Read,    // ReadFile and ReadLines
    Replace, // ReplaceFile and ReplaceFileFrom: every write of a file
    Flush,   // EndWriteBatch: the batch ends underneath, then the flush is made to fail
};

// A file system that passes every call to another one, except the calls chosen to fail:
//
//   testsupport::TempDrive drive;
//   testsupport::FaultyFileSystem fs(drive.Fs());
//   fs.FailOn(testsupport::FaultyOperation::Replace, "c:\\pkg\\aircraft.cfg");
//   fs.FailOnCall(testsupport::FaultyOperation::Delete, 3, platform::kPermissionDenied);
//
// A failing call throws platform::FileError with the chosen number and the system's
// description of it, and does nothing else: the file system underneath is not touched.
class FaultyFileSystem : public platform::FileSystem {
public:
    explicit FaultyFileSystem(platform::FileSystem& inner) : inner_(inner) {}

    // Every call of the operation on this path fails (paths compared ignoring case and a
    // trailing "\"; for Copy and Rename either path counts).
    FaultyFileSystem& FailOn(FaultyOperation operation, const std::string& path,
                             int errorNumber = platform::kPermissionDenied);
    // The n-th call of the operation (counted from 1, whatever its path) fails once.
    FaultyFileSystem& FailOnCall(FaultyOperation operation, int n,
                                 int errorNumber = platform::kPermissionDenied);
    // The n-th change of any kind (counted from 1 from now on) fails once. Changes are every
    // operation but List and Read: create, remove, copy, rename, delete, attributes, time
    // and replace.
    FaultyFileSystem& FailOnChange(int n, int errorNumber = platform::kPermissionDenied);
    // Starts counting changes afresh, from 0; an earlier FailOnChange is dropped.
    void RestartChangeCount();

    static bool IsChange(FaultyOperation operation) {
        return operation != FaultyOperation::List && operation != FaultyOperation::Read;
    }

    // FreeSpace answers bytes from now on, whatever the drive holds.
    FaultyFileSystem& ReportFreeSpace(std::uint64_t bytes) {
        freeSpace_ = bytes;
        return *this;
    }

    // Calls of the operation so far, failed ones included.
    int Calls(FaultyOperation operation) const;
    // Changes since the last RestartChangeCount, failed ones included.
    int Changes() const { return changes_; }
    // Calls that were made to fail.
    int Failures() const { return failures_; }

    std::vector<platform::DirEntry>
    ListDirectoriesAndNamedFiles(const std::string& dir,
                                 const std::vector<std::string>& fileNames) override;
    std::vector<platform::DirEntry> ListDirectory(const std::string& dir,
                                                  bool includeHiddenAndSystem = false) override;
    bool Exists(const std::string& path) override { return inner_.Exists(path); }
    bool IsDirectory(const std::string& path) override { return inner_.IsDirectory(path); }
    bool IsFile(const std::string& path) override { return inner_.IsFile(path); }
    bool IsLink(const std::string& path) override { return inner_.IsLink(path); }
    platform::DirectoryId DirectoryIdentity(const std::string& dir) override {
        return inner_.DirectoryIdentity(dir);
    }
    void CreateDirectory(const std::string& dir) override;
    void RemoveDirectory(const std::string& dir) override;
    void CopyFile(const std::string& from, const std::string& to, bool overwrite) override;
    void Rename(const std::string& from, const std::string& to) override;
    void DeleteFile(const std::string& path) override;
    std::uint32_t GetAttributes(const std::string& path) override {
        return inner_.GetAttributes(path);
    }
    void SetAttributes(const std::string& path, std::uint32_t attributes) override;
    std::uint64_t FileLength(const std::string& path) override { return inner_.FileLength(path); }
    platform::FileTime GetModifiedTime(const std::string& path) override {
        return inner_.GetModifiedTime(path);
    }
    void SetModifiedTime(const std::string& path, platform::FileTime time) override;
    platform::FileTime GetAccessTime(const std::string& path) override {
        return inner_.GetAccessTime(path);
    }
    std::string ReadFile(const std::string& path) override;
    std::vector<platform::LineRecord> ReadLines(const std::string& path) override;
    void ReplaceFile(const std::string& path, const std::string& bytes) override;
    bool ReplaceFileFrom(const std::string& path, platform::ByteSource& source) override;
    std::uint64_t FreeSpace(const std::string& dir) override {
        return freeSpace_ ? *freeSpace_ : inner_.FreeSpace(dir);
    }
    void BeginWriteBatch() override { inner_.BeginWriteBatch(); }
    void EndWriteBatch() override;
    std::string HostPath(const std::string& path) override { return inner_.HostPath(path); }
    void SetWorkDirectories(const std::vector<std::string>& dirs) override {
        inner_.SetWorkDirectories(dirs);
    }

private:
    struct PathFault {
        FaultyOperation operation;
        std::string foldedPath;
        int errorNumber;
    };
    struct CallFault {
        FaultyOperation operation;
        int call;
        int errorNumber;
    };

    // Counts the call and throws when it is one chosen to fail.
    void Check(FaultyOperation operation, const std::string& path,
               const std::string& otherPath = {});

    platform::FileSystem& inner_;
    std::vector<PathFault> pathFaults_;
    std::vector<CallFault> callFaults_;
    std::map<FaultyOperation, int> calls_;
    int changes_ = 0;
    int failingChange_ = 0; // 0: none
    int failingChangeError_ = 0;
    int failures_ = 0;
    std::optional<std::uint64_t> freeSpace_;
};

} // namespace testsupport
