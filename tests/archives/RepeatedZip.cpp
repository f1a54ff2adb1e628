/*
 * Builds a ZIP file field by field, with zlib supplying only the deflate stream and the checksums.
 * One stream compresses the unit twice and is then finished, giving a first piece, a repeatable
 * piece and an end piece. Their lengths and the combined CRC are worked out before any writing, so
 * the local header can already hold final values. The file then goes out in one pass: local
 * header, pieces, central header, ZIP64 end record with its locator, and the plain end record.
 */
#include "tests/archives/RepeatedZip.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <vector>
#include <zlib.h>

namespace archivestest {

namespace {

// Appends the low bytes of value, least significant first, as ZIP stores numbers: 0x3AC1 in 2
// bytes goes out as C1 3A.
void Put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// Deflates input into a raw stream, flushed as flush asks.
std::string Deflate(z_stream& stream, const std::string& input, int flush) {
    std::string out;
    std::vector<unsigned char> buffer(1 << 16);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    // A full buffer may mean that more output is waiting, so deflate is called again until it
    // leaves room.
    do {
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        const int result = deflate(&stream, flush);
        EXPECT_NE(result, Z_STREAM_ERROR);
        out.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - stream.avail_out);
    } while (stream.avail_out == 0);
    return out;
}

// The ZIP64 extra field with the sizes and, for the central header, the offset.
std::string Zip64Extra(std::uint64_t size, std::uint64_t packed, std::optional<std::uint64_t> at) {
    std::string extra;
    Put(extra, 0x0001, 2);
    // The length leaves out the four bytes of tag and length: two 8-byte values make 16, three
    // make 24.
    Put(extra, at ? 24 : 16, 2);
    Put(extra, size, 8);
    Put(extra, packed, 8);
    if (at) {
        Put(extra, *at, 8);
    }
    return extra;
}

} // namespace

void WriteRepeatedZip(const std::filesystem::path& host, const std::string& memberName,
                      const std::string& unit, std::uint64_t repeats,
                      std::optional<std::uint64_t> declaredSize) {
    ASSERT_GE(repeats, 2u);
    z_stream stream{};
    // Negative window bits ask for raw deflate, without the zlib header and trailer that a ZIP
    // member must not have.
    ASSERT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // A sync flush ends each piece on a byte boundary, so pieces can be joined as plain bytes. The
    // stream is not reset in between, which lets the second piece refer back into the first unit.
    const std::string first = Deflate(stream, unit, Z_SYNC_FLUSH);
    const std::string again = Deflate(stream, unit, Z_SYNC_FLUSH);
    const std::string end = Deflate(stream, {}, Z_FINISH);
    deflateEnd(&stream);

    const uLong unitCrc =
        crc32(0, reinterpret_cast<const Bytef*>(unit.data()), static_cast<uInt>(unit.size()));
    uLong crc = unitCrc;
    // Joins checksums instead of reading the data again, so the cost grows with repeats and not
    // with the member's size.
    for (std::uint64_t i = 1; i < repeats; ++i) {
        crc = crc32_combine(crc, unitCrc, static_cast<z_off_t>(unit.size()));
    }
    const std::uint64_t size = declaredSize ? *declaredSize : unit.size() * repeats;
    const std::uint64_t packed = first.size() + again.size() * (repeats - 1) + end.size();

    auto header = [&](bool central) {
        std::string out;
        Put(out, central ? 0x02014b50 : 0x04034b50, 4);
        if (central) {
            Put(out, 45, 2); // made by
        }
        Put(out, 45, 2); // needed: ZIP64
        Put(out, 0, 2);  // flags
        Put(out, 8, 2);  // deflated
        Put(out, 0x6000, 2);
        Put(out, 0x3AC1, 2); // 2009-06-01 12:00
        Put(out, crc, 4);
        // All ones in both 32-bit size fields send the reader to the ZIP64 extra field.
        Put(out, 0xFFFFFFFF, 4);
        Put(out, 0xFFFFFFFF, 4);
        Put(out, memberName.size(), 2);
        const std::string extra =
            Zip64Extra(size, packed, central ? std::optional<std::uint64_t>(0) : std::nullopt);
        Put(out, extra.size(), 2);
        if (central) {
            Put(out, 0, 2);          // comment
            Put(out, 0, 2);          // disk
            Put(out, 0, 2);          // internal attributes
            Put(out, 0, 4);          // external attributes
            Put(out, 0xFFFFFFFF, 4); // offset, in the extra field
        }
        return out + memberName + extra;
    };

    std::filesystem::create_directories(host.parent_path());
    std::FILE* file = std::fopen(host.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    auto write = [file](const std::string& bytes) {
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    };
    const std::string local = header(false);
    write(local);
    write(first);
    for (std::uint64_t i = 1; i < repeats; ++i) {
        write(again);
    }
    write(end);
    const std::uint64_t directoryAt = local.size() + packed;
    const std::string central = header(true);
    write(central);

    std::string tail;
    const std::uint64_t zip64EndAt = directoryAt + central.size();
    Put(tail, 0x06064b50, 4);
    // Counts what follows this field in the record: 2+2+4+4+8+8+8+8 = 44.
    Put(tail, 44, 8);
    Put(tail, 45, 2);
    Put(tail, 45, 2);
    Put(tail, 0, 4);
    Put(tail, 0, 4);
    Put(tail, 1, 8);
    Put(tail, 1, 8);
    Put(tail, central.size(), 8);
    Put(tail, directoryAt, 8);
    Put(tail, 0x07064b50, 4);
    Put(tail, 0, 4);
    Put(tail, zip64EndAt, 8);
    Put(tail, 1, 4);
    Put(tail, 0x06054b50, 4);
    Put(tail, 0, 2);
    Put(tail, 0, 2);
    Put(tail, 0xFFFF, 2);
    Put(tail, 0xFFFF, 2);
    Put(tail, 0xFFFFFFFF, 4);
    Put(tail, 0xFFFFFFFF, 4);
    Put(tail, 0, 2);
    write(tail);
    ASSERT_EQ(std::fclose(file), 0);
}

} // namespace archivestest
