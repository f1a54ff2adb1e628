#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Stable error numbers, as the program's messages show them.
enum ErrorNumber : int {
    kFileNotFound = 53,
    kFileExists = 58,
    kDiskFull = 61,
    kDeviceUnavailable = 68,
    kPermissionDenied = 70,
    kDiskNotReady = 71,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
};

// A failed file-system operation: what failed, on which path, and the system's reason.
class FileError : public std::runtime_error {
public:
    FileError(int number, const std::string& description, std::string path)
        : std::runtime_error(description), number_(number), path_(std::move(path)) {}

    int Number() const { return number_; }
    const std::string& Path() const { return path_; }
    std::string Description() const { return what(); }

private:
    int number_;
    std::string path_;
};

} // namespace platform
