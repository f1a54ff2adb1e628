#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace archives {

// What the central directory says of one member.
struct DirectoryEntry {
    // Where its local header and its data begin and end, in the archive proper.
    std::uint64_t localOffset = 0;
    std::uint64_t dataEnd = 0;
    // 1 or 2 for WinZip AES (AE-2 carries no CRC), otherwise 0.
    std::uint16_t aesVersion = 0;
};

// Bytes of the archive's file, from offset on.
struct ByteRange {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// The layout of a ZIP archive, read from its file as the classic unzip tool reads it.
struct ZipDirectory {
    // Bytes before the archive proper that its offsets do not count (a program written in
    // front of an archive that was not adjusted to it).
    std::uint64_t prefix = 0;
    std::vector<DirectoryEntry> entries;
    // The ends of central extra blocks that the classic tool passes over and libzip refuses:
    // a field running past its block, or padding shorter than a field's header that is not
    // zeros. Read as zeros, they are padding libzip accepts.
    std::vector<ByteRange> raggedExtras;
};

// Why a directory could not be had.
enum class DirectoryFault {
    kNoArchive, // no end record: not a ZIP archive
    kDamaged,   // an end record whose directory or headers are not where it says
};

struct DirectoryReading {
    std::optional<ZipDirectory> directory;
    DirectoryFault fault = DirectoryFault::kNoArchive;
};

// Reads the end record (ZIP64 included), every central header and every local header.
DirectoryReading ReadZipDirectory(const std::string& hostPath);

// Two members whose header and data share bytes: the way overlapping-entry bombs make a
// small archive unpack without end.
bool MembersOverlap(const ZipDirectory& directory);

} // namespace archives
