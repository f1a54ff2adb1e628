/*
 * Reads and writes a file's DOS attribute bits as hexadecimal text in an extended attribute.
 * Reading accepts a value only if it parses to its very end; writing stores just three of the
 * bits.
 */
#include "platform/DosAttribute.h"

#include "platform/FileSystem.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <sys/xattr.h>

namespace platform {

namespace {

constexpr const char* kDosAttributeName = "user.DOSATTRIB";
constexpr std::uint32_t kStoredBits = kAttrHidden | kAttrSystem | kAttrArchive;

bool NotSupported(int error) {
    return error == ENOTSUP || error == EOPNOTSUPP;
}

} // namespace

std::optional<std::uint32_t> ReadDosAttribute(const std::string& hostPath) {
    char buffer[64];
    const ssize_t length = getxattr(hostPath.c_str(), kDosAttributeName, buffer, sizeof buffer);
    // A failed getxattr returns -1, so this length test covers it too.
    if (length < 3 || buffer[0] != '0' || (buffer[1] != 'x' && buffer[1] != 'X')) {
        return std::nullopt;
    }
    std::size_t end = static_cast<std::size_t>(length);
    // Drops trailing NULs, which would otherwise make the full-length parse below fail.
    while (end > 2 && buffer[end - 1] == '\0') {
        --end;
    }
    std::uint32_t value = 0;
    const auto [last, error] = std::from_chars(buffer + 2, buffer + end, value, 16);
    if (error != std::errc{} || last != buffer + end) {
        return std::nullopt;
    }
    return value;
}

int WriteDosAttribute(const std::string& hostPath, std::uint32_t attributes) {
    char text[16];
    const int length = std::snprintf(text, sizeof text, "0x%x", attributes & kStoredBits);
    if (setxattr(hostPath.c_str(), kDosAttributeName, text, static_cast<std::size_t>(length), 0) ==
        0) {
        return 0;
    }
    const int error = errno;
    // Losing the archive bit alone is tolerated: 0x20 reports success here, 0x22 returns the
    // error.
    if (NotSupported(error) && (attributes & (kAttrHidden | kAttrSystem)) == 0) {
        return 0;
    }
    return error;
}

} // namespace platform
