/*
 * Maps host errno values many-to-one onto the program's stable error numbers, and throws them with
 * the system's text and the path concerned.
 */
#include "platform/SystemError.h"

#include "platform/FileError.h"

#include <cerrno>
#include <cstring>

namespace platform {

int ErrorNumberFor(int errnoValue) {
    switch (errnoValue) {
    case ENOENT:
        return kFileNotFound;
    case ENOTDIR:
        return kPathNotFound;
    case EEXIST:
        return kFileExists;
    // A used-up quota and a file over the size limit are reported like a full disk.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return kPermissionDenied;
    case ENODEV:
    case ENXIO:
        return kDeviceUnavailable;
    case ENOMEDIUM:
        return kDiskNotReady;
    // Values not listed above, zero included, end up here.
    default:
        return kPathFileAccessError;
    }
}

void ThrowSystemError(int errnoValue, const std::string& path) {
    throw FileError(ErrorNumberFor(errnoValue), std::strerror(errnoValue), path);
}

} // namespace platform
