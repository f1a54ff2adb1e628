/*
 * Reads the layout of a ZIP archive straight from its file and tells whether members share bytes.
 * The work runs from the back: the end record is sought in the file's tail, its figures lead to
 * the central directory, and each central header there leads to a local header. Each figure is
 * held against the bounds already known before anything is read through it. A directory is handed
 * out only when the whole walk succeeded; a walk broken off leaves just the fault. The overlap
 * test needs nothing but such a finished directory.
 */
#include "archives/ZipDirectory.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

namespace archives {

namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kLocatorSize = 20;
constexpr std::size_t kZip64EndSize = 56;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;
constexpr std::size_t kLongestComment = 0xFFFF;
constexpr std::uint16_t kZip64Extra = 0x0001;
constexpr std::uint16_t kAesExtra = 0x9901;

// Starts at the highest byte and shifts the rest in below it, so the bytes 50 4b 05 06 give
// 0x06054b50 whatever the host's byte order or the alignment. count may be 8 at most.
std::uint64_t Little(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// One open file with random access. A file that cannot be opened has size 0, which FindEnd turns
// down as too short, so it ends as kNoArchive.
class ArchiveFile {
public:
    explicit ArchiveFile(const std::string& hostPath) : file_(std::fopen(hostPath.c_str(), "rb")) {
        if (file_ && fseeko(file_.get(), 0, SEEK_END) == 0) {
            size_ = static_cast<std::uint64_t>(ftello(file_.get()));
        }
    }

    std::uint64_t Size() const { return size_; }

    bool ReadAt(std::uint64_t offset, unsigned char* into, std::size_t count) {
        // Subtracting keeps offset + count from wrapping, since offsets may be any 64-bit figure
        // out of the file. With a size of 100, offset 90 and count 10 pass, count 11 fails. A
        // count of 0 succeeds, as headers without extra fields need.
        if (!file_ || offset > size_ || count > size_ - offset) {
            return false;
        }
        // A read that goes on where the last one ended needs no seek.
        if (position_ != offset && fseeko(file_.get(), static_cast<off_t>(offset), SEEK_SET) != 0) {
            return false;
        }
        const bool read = std::fread(into, 1, count, file_.get()) == count;
        // After a short read the stream's place is unknown. All ones equals no offset that passes
        // the check above, so the next read must seek.
        position_ = read ? offset + count : ~std::uint64_t{0};
        return read;
    }

private:
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::uint64_t size_ = 0;
    // The constructor leaves the stream at the file's end, so the first read has to seek too.
    std::uint64_t position_ = ~std::uint64_t{0};
};

// The end record's figures, ZIP64 values taken where the plain ones are saturated.
struct EndRecord {
    std::uint64_t at = 0; // where the directory's end records begin
    std::uint64_t entries = 0;
    std::uint64_t directorySize = 0;
    std::uint64_t directoryOffset = 0;
};

std::optional<std::uint64_t> FindEnd(ArchiveFile& file) {
    if (file.Size() < kEndSize) {
        return std::nullopt;
    }
    // A comment of up to 65535 bytes may follow the 22 bytes of the record, so the last 65557
    // bytes are enough to search.
    const std::uint64_t span = std::min<std::uint64_t>(file.Size(), kEndSize + kLongestComment);
    const std::uint64_t start = file.Size() - span;
    std::vector<unsigned char> tail(static_cast<std::size_t>(span));
    if (!file.ReadAt(start, tail.data(), tail.size())) {
        return std::nullopt;
    }
    std::optional<std::uint64_t> anyRecord;
    // Goes from the last place a whole record fits down to 0. A tail of 22 bytes gives just i = 0;
    // the size check at the top keeps the subtraction from wrapping.
    for (std::size_t i = tail.size() - kEndSize + 1; i-- > 0;) {
        if (Little(&tail[i], 4) != kEndSignature) {
            continue;
        }
        // The last record whose comment fits; bytes after it are tolerated.
        if (i + kEndSize + Little(&tail[i + 20], 2) <= tail.size()) {
            return start + i;
        }
        // The record nearest the end whose comment runs past the file is kept, and used only when
        // no record fits.
        if (!anyRecord) {
            anyRecord = start + i;
        }
    }
    return anyRecord;
}

std::optional<EndRecord> ReadEnd(ArchiveFile& file, std::uint64_t endAt) {
    std::array<unsigned char, kEndSize> end{};
    if (!file.ReadAt(endAt, end.data(), end.size())) {
        return std::nullopt;
    }
    EndRecord record;
    record.at = endAt;
    record.entries = Little(&end[10], 2);
    record.directorySize = Little(&end[12], 4);
    record.directoryOffset = Little(&end[16], 4);
    // A figure with all bits set says that the real one is in the ZIP64 record. It can also be a
    // true count of 65535, so without a locator the plain figures stand.
    const bool saturated = record.entries == 0xFFFF || record.directorySize == 0xFFFFFFFF ||
                           record.directoryOffset == 0xFFFFFFFF;
    std::array<unsigned char, kLocatorSize> locator{};
    if (!saturated || endAt < kLocatorSize ||
        !file.ReadAt(endAt - kLocatorSize, locator.data(), locator.size()) ||
        Little(locator.data(), 4) != kZip64LocatorSignature) {
        return record;
    }
    // The ZIP64 end record lies just before its locator, whatever offset the locator gives
    // (that one does not count a prefix).
    if (endAt < kLocatorSize + kZip64EndSize) {
        return std::nullopt;
    }
    const std::uint64_t zip64At = endAt - kLocatorSize - kZip64EndSize;
    std::array<unsigned char, kZip64EndSize> zip64{};
    if (!file.ReadAt(zip64At, zip64.data(), zip64.size()) ||
        Little(zip64.data(), 4) != kZip64EndSignature) {
        return std::nullopt;
    }
    // The directory now ends at the ZIP64 record, not at the plain one, and ReadZipDirectory
    // counts back from this place.
    record.at = zip64At;
    record.entries = Little(&zip64[32], 8);
    record.directorySize = Little(&zip64[40], 8);
    record.directoryOffset = Little(&zip64[48], 8);
    return record;
}

struct CentralFields {
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    std::uint64_t localOffset = 0;
    std::uint16_t aesVersion = 0;
};

// The ZIP64 and AES extra fields; the ZIP64 one holds only the figures saturated above.
// tail is where the whole fields end: what follows, the classic tool passes over.
bool ReadExtras(const std::vector<unsigned char>& extra, CentralFields& fields, std::size_t& tail) {
    std::size_t at = 0;
    tail = extra.size();
    while (at < extra.size()) {
        // tail is set before the checks, so leaving early marks where the broken field starts. In
        // a block of 9 bytes, a field of 4 + 2 bytes leaves 3, too few for a header, and tail is
        // 6.
        tail = at;
        if (at + 4 > extra.size()) {
            return true;
        }
        const auto id = static_cast<std::uint16_t>(Little(&extra[at], 2));
        const auto size = static_cast<std::size_t>(Little(&extra[at + 2], 2));
        const std::size_t data = at + 4;
        if (data + size > extra.size()) {
            return true;
        }
        if (id == kZip64Extra) {
            std::size_t field = data;
            // The order is fixed by the format, and figures that are not saturated are left out:
            // when only the offset is, its 8 bytes come first in the field.
            for (std::uint64_t* value :
                 {&fields.uncompressedSize, &fields.compressedSize, &fields.localOffset}) {
                if (*value != 0xFFFFFFFF) {
                    continue;
                }
                // A saturated figure without its 8 bytes has no known value, so this fails the
                // reading, whereas a ragged end is passed over.
                if (field + 8 > data + size) {
                    return false;
                }
                *value = Little(&extra[field], 8);
                field += 8;
            }
        } else if (id == kAesExtra && size >= 2) {
            fields.aesVersion = static_cast<std::uint16_t>(Little(&extra[data], 2));
        }
        at = data + size;
        tail = at;
    }
    return true;
}

} // namespace

DirectoryReading ReadZipDirectory(const std::string& hostPath) {
    DirectoryReading reading;
    ArchiveFile file(hostPath);
    const std::optional<std::uint64_t> endAt = FindEnd(file);
    if (!endAt) {
        return reading;
    }
    // From here on each early return means damage. The fault stays set on success as well, so
    // callers must look at directory first.
    reading.fault = DirectoryFault::kDamaged;
    const std::optional<EndRecord> end = ReadEnd(file, *endAt);
    // The size is checked first, so that the subtraction in the second test cannot wrap.
    if (!end || end->directorySize > end->at ||
        end->directoryOffset > end->at - end->directorySize) {
        return reading;
    }
    ZipDirectory directory;
    // The directory ends where the end records begin. With those at 1000, a size of 200 and a
    // stated offset of 700, it really starts at 800, so 100 bytes stand in front.
    directory.prefix = end->at - end->directorySize - end->directoryOffset;
    // Each central header takes 46 bytes at least.
    if (end->entries > end->directorySize / kCentralSize) {
        return reading;
    }
    // The count was held against the directory's size above, so a false one cannot ask for huge
    // memory: 460 bytes allow 10 entries.
    directory.entries.reserve(static_cast<std::size_t>(end->entries));
    // A position in the file, prefix included, unlike the offsets the headers give.
    std::uint64_t at = end->at - end->directorySize;
    std::array<unsigned char, kCentralSize> central{};
    std::vector<unsigned char> extra;
    for (std::uint64_t i = 0; i < end->entries; ++i) {
        if (!file.ReadAt(at, central.data(), central.size()) ||
            Little(central.data(), 4) != kCentralSignature) {
            return reading;
        }
        const std::uint64_t nameLength = Little(&central[28], 2);
        const std::uint64_t extraLength = Little(&central[30], 2);
        const std::uint64_t commentLength = Little(&central[32], 2);
        CentralFields fields;
        fields.compressedSize = Little(&central[20], 4);
        fields.uncompressedSize = Little(&central[24], 4);
        fields.localOffset = Little(&central[42], 4);
        extra.resize(static_cast<std::size_t>(extraLength));
        const std::uint64_t extraAt = at + kCentralSize + nameLength;
        std::size_t tail = 0;
        if (!file.ReadAt(extraAt, extra.data(), extra.size()) || !ReadExtras(extra, fields, tail)) {
            return reading;
        }
        if (std::any_of(extra.begin() + static_cast<std::ptrdiff_t>(tail), extra.end(),
                        [](unsigned char byte) { return byte != 0; })) {
            directory.raggedExtras.push_back({extraAt + tail, extraLength - tail});
        }
        at += kCentralSize + nameLength + extraLength + commentLength;

        std::array<unsigned char, kLocalSize> local{};
        const std::uint64_t localAt = directory.prefix + fields.localOffset;
        // The range is tested before the read, so a localAt that wrapped is never used.
        if (fields.localOffset >= end->directoryOffset ||
            !file.ReadAt(localAt, local.data(), local.size()) ||
            Little(local.data(), 4) != kLocalSignature) {
            return reading;
        }
        // The local header has name and extra lengths of its own, which may differ from the
        // central ones. Offset 100 with a name of 8 and no extra puts the data at 138; 50
        // compressed bytes then end at 188.
        const std::uint64_t dataAt =
            fields.localOffset + kLocalSize + Little(&local[26], 2) + Little(&local[28], 2);
        if (fields.compressedSize > end->directoryOffset ||
            dataAt > end->directoryOffset - fields.compressedSize) {
            return reading;
        }
        directory.entries.push_back(
            {fields.localOffset, dataAt + fields.compressedSize, fields.aesVersion});
    }
    reading.directory = std::move(directory);
    return reading;
}

// Sorts a copy, so the directory keeps its order. Comparing neighbours is enough: a member
// reaching into a later one also reaches into the next. Ranges 0 to 50 and 50 to 90 only touch; a
// start at 40 would overlap.
bool MembersOverlap(const ZipDirectory& directory) {
    std::vector<DirectoryEntry> entries = directory.entries;
    std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
        return a.localOffset < b.localOffset;
    });
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (entries[i].localOffset < entries[i - 1].dataEnd) {
            return true;
        }
    }
    return false;
}

} // namespace archives
