/*
 * Wraps another file system and turns changes below one directory into permission errors, so that
 * code can be tested against a medium it cannot clean up. Attribute changes, deletes and directory
 * removals pass through one check that throws before the wrapped system is reached; the remaining
 * calls are handed on as they are. Tests can still prepare files in that directory through the
 * wrapped system itself.
 */
#pragma once

#include "platform/Case.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"

#include <string>

namespace storetest {

// The file system seen through a read-only medium below one directory: reading works,
// every attribute change, delete and directory removal there fails as on a CD.
class ReadOnlyMedia : public platform::FileSystem {
public:
    // The directory is folded once here and each path is folded in Refuse, so the case in which
    // either is written does not matter. The wrapped system is held by reference and must outlive
    // this object.
    ReadOnlyMedia(platform::FileSystem& inner, std::string readOnlyDir)
        : inner_(inner), readOnlyDir_(platform::FoldCase(readOnlyDir)) {}

    std::vector<platform::DirEntry> ListDirectory(const std::string& dir,
                                                  bool includeHiddenAndSystem) override {
        return inner_.ListDirectory(dir, includeHiddenAndSystem);
    }
    bool Exists(const std::string& path) override { return inner_.Exists(path); }
    bool IsDirectory(const std::string& path) override { return inner_.IsDirectory(path); }
    bool IsFile(const std::string& path) override { return inner_.IsFile(path); }
    bool IsLink(const std::string& path) override { return inner_.IsLink(path); }
    platform::DirectoryId DirectoryIdentity(const std::string& dir) override {
        return inner_.DirectoryIdentity(dir);
    }
    void CreateDirectory(const std::string& dir) override { inner_.CreateDirectory(dir); }
    void RemoveDirectory(const std::string& dir) override {
        Refuse(dir);
        inner_.RemoveDirectory(dir);
    }
    // Copying is handed on unchecked, also when the target lies below the read-only directory; the
    // same holds for creating, renaming and replacing files and for setting their time.
    void CopyFile(const std::string& from, const std::string& to, bool overwrite) override {
        inner_.CopyFile(from, to, overwrite);
    }
    void Rename(const std::string& from, const std::string& to) override {
        inner_.Rename(from, to);
    }
    void DeleteFile(const std::string& path) override {
        // The check comes first, so a refused delete leaves the file as it was.
        Refuse(path);
        inner_.DeleteFile(path);
    }
    std::uint32_t GetAttributes(const std::string& path) override {
        return inner_.GetAttributes(path);
    }
    void SetAttributes(const std::string& path, std::uint32_t attributes) override {
        Refuse(path);
        inner_.SetAttributes(path, attributes);
    }
    std::uint64_t FileLength(const std::string& path) override { return inner_.FileLength(path); }
    platform::FileTime GetModifiedTime(const std::string& path) override {
        return inner_.GetModifiedTime(path);
    }
    void SetModifiedTime(const std::string& path, platform::FileTime time) override {
        inner_.SetModifiedTime(path, time);
    }
    platform::FileTime GetAccessTime(const std::string& path) override {
        return inner_.GetAccessTime(path);
    }
    std::string ReadFile(const std::string& path) override { return inner_.ReadFile(path); }
    std::vector<platform::LineRecord> ReadLines(const std::string& path) override {
        return inner_.ReadLines(path);
    }
    void ReplaceFile(const std::string& path, const std::string& bytes) override {
        inner_.ReplaceFile(path, bytes);
    }
    std::string HostPath(const std::string& path) override { return inner_.HostPath(path); }

private:
    void Refuse(const std::string& path) const {
        if (platform::FoldCase(path).starts_with(readOnlyDir_)) {
            throw platform::FileError(platform::kPermissionDenied, "Permission denied", path);
        }
    }

    platform::FileSystem& inner_;
    std::string readOnlyDir_;
};

} // namespace storetest
