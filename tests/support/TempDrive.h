#pragma once

#include "platform/DriveMap.h"
#include "platform/HostFileSystem.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

// A temporary host directory mapped as drive C: (more drives on request), with the
// HostFileSystem over it. Everything is removed when the fixture ends.
//
//   testsupport::TempDrive drive;
//   drive.WriteFile("c:\\pkg\\Panel\\panel.cfg", "[Window00]\r\n");
//   drive.MakeDir("c:\\stage");
//   platform::FileSystem& fs = drive.Fs();
//   EXPECT_TRUE(fs.IsFile("c:\\PKG\\panel\\PANEL.CFG"));
//
// The helpers work on the host directly and create exactly the names given (no lookup that
// ignores case), so fixtures can hold names the program itself would never create. A path
// is either a drive path ("c:\pkg\a.txt", taken component by component as written), an
// absolute host path ("/tmp/x"), or a host path relative to Root() ("drive_c/a\b", for names
// a drive path cannot spell, such as a "\" inside a name or a trailing dot).
class TempDrive {
public:
    TempDrive();
    ~TempDrive();
    TempDrive(const TempDrive&) = delete;
    TempDrive& operator=(const TempDrive&) = delete;

    platform::DriveMap& Drives() { return drives_; }
    platform::HostFileSystem& Fs() { return fileSystem_; }

    // The temporary directory; C: is its sub-directory "drive_c".
    const std::filesystem::path& Root() const { return root_; }
    // Maps letter to a new sub-directory "drive_<letter>" and returns that directory.
    std::filesystem::path AddDrive(char letter);

    std::filesystem::path HostPath(std::string_view path) const;
    // Writes the bytes, creating missing parent directories.
    void WriteFile(std::string_view path, std::string_view bytes);
    std::string ReadFile(std::string_view path) const;
    // Creates the directory and missing parents.
    void MakeDir(std::string_view path);
    // A symbolic link at linkPath pointing to target (a path in any of the forms above).
    void MakeLink(std::string_view linkPath, std::string_view target);
    bool HostExists(std::string_view path) const;

private:
    std::filesystem::path root_;
    platform::DriveMap drives_;
    platform::HostFileSystem fileSystem_{drives_};
};

} // namespace testsupport
