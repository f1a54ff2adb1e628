/*
 * Makes the archives that the tests need and reads archives back. Well-formed ones come from
 * libzip, with one routine adding the members whether the result goes to a file or to memory.
 * Malformed ones start as such bytes: each function that alters an archive takes a finished one,
 * finds a record by its signature or fixed place, and returns a changed copy with the other fields
 * left alone. The rest supplies repeatable test data, stored fixture files and a shell call.
 */
#include "tests/archives/ZipFixtures.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace archivestest {

namespace {

// Used with an archive already open, and leaves closing it to the caller. A failed assertion
// returns from here only, so the caller goes on to its own close.
void AddMembers(zip_t* zip, const std::vector<FixtureMember>& members) {
    for (const FixtureMember& member : members) {
        zip_int64_t index = -1;
        const zip_flags_t encoding = member.cp437 ? ZIP_FL_ENC_CP437 : ZIP_FL_ENC_UTF_8;
        if (member.directory) {
            index = zip_dir_add(zip, member.name.c_str(), encoding);
        } else {
            // The source does not copy the bytes and libzip reads them when the archive is closed,
            // so members must live until then.
            zip_source_t* source =
                zip_source_buffer(zip, member.bytes.data(), member.bytes.size(), 0);
            // A later member with the same name replaces the earlier one instead of making the
            // call fail.
            index = zip_file_add(zip, member.name.c_str(), source, encoding | ZIP_FL_OVERWRITE);
        }
        ASSERT_GE(index, 0) << zip_strerror(zip);
        const auto at = static_cast<zip_uint64_t>(index);
        if (!member.password) {
            // libzip derives the password check of traditional encryption from the time of
            // writing, so encrypted members keep it.
            ASSERT_EQ(zip_file_set_mtime(zip, at, kMemberTime, 0), 0);
        }
        if (!member.directory) {
            ASSERT_EQ(zip_set_file_compression(zip, at, member.method, 0), 0);
        }
        if (member.password) {
            ASSERT_EQ(
                zip_file_set_encryption(zip, at, ZIP_EM_TRAD_PKWARE, member.password->c_str()), 0)
                << zip_strerror(zip);
        }
        // Unix keeps the file mode in the upper 16 bits of the external attributes. The member's
        // bytes then serve as the link's target.
        if (member.link) {
            ASSERT_EQ(zip_file_set_external_attributes(zip, at, 0, ZIP_OPSYS_UNIX,
                                                       (S_IFLNK | 0777u) << 16),
                      0);
        }
    }
}

} // namespace

void WriteZip(const std::filesystem::path& host, const std::vector<FixtureMember>& members) {
    std::filesystem::create_directories(host.parent_path());
    int error = 0;
    zip_t* zip = zip_open(host.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    AddMembers(zip, members);
    // libzip does the compressing and writing here, so most failures to write show up at this
    // call.
    ASSERT_EQ(zip_close(zip), 0) << zip_strerror(zip);
}

std::string ZipBytes(const std::vector<FixtureMember>& members) {
    zip_source_t* backing = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_t* zip = zip_open_from_source(backing, ZIP_TRUNCATE, nullptr);
    // Closing the archive gives up its hold on the source. This extra reference keeps the finished
    // bytes readable afterwards, and the free below releases it.
    zip_source_keep(backing);
    AddMembers(zip, members);
    EXPECT_EQ(zip_close(zip), 0);
    zip_stat_t stat;
    zip_source_stat(backing, &stat);
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    zip_source_open(backing);
    zip_source_read(backing, bytes.data(), stat.size);
    zip_source_close(backing);
    zip_source_free(backing);
    return bytes;
}

namespace {

// Tries each password on each encrypted member; one that opens is enough for false. An archive
// that cannot be opened also gives false.
bool RejectsAll(const std::string& archiveBytes, const std::vector<std::string>& passwords) {
    zip_source_t* source =
        zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, nullptr);
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    bool rejected = zip != nullptr;
    for (zip_int64_t i = 0; rejected && i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
        if (stat.encryption_method == ZIP_EM_NONE) {
            continue;
        }
        for (const std::string& password : passwords) {
            zip_file_t* file =
                zip_fopen_index_encrypted(zip, static_cast<zip_uint64_t>(i), 0, password.c_str());
            if (file != nullptr) {
                zip_fclose(file);
                rejected = false;
            }
        }
    }
    // An opened archive owns its source and discarding frees both. When opening failed, the source
    // still belongs to this function.
    if (zip != nullptr) {
        zip_discard(zip);
    } else {
        zip_source_free(source);
    }
    return rejected;
}

} // namespace

// Encryption differs from one build to the next, so building again gives every wrong password a
// new chance to fail. The list must not hold a member's real password: that one opens each time,
// and the loop would not end.
std::string ZipBytesRejecting(const std::vector<FixtureMember>& members,
                              const std::vector<std::string>& wrongPasswords) {
    for (;;) {
        std::string bytes = ZipBytes(members);
        if (RejectsAll(bytes, wrongPasswords)) {
            return bytes;
        }
    }
}

// Gives an empty list when the bytes cannot be opened as an archive, and then leaves comment
// untouched.
std::vector<ReadMember> ReadZip(const std::string& archiveBytes, std::string* comment) {
    std::vector<ReadMember> members;
    zip_source_t* source =
        zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, nullptr);
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (zip == nullptr) {
        zip_source_free(source);
        return members;
    }
    if (comment != nullptr) {
        int length = 0;
        const char* text = zip_get_archive_comment(zip, &length, 0);
        *comment =
            text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(length));
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
        ReadMember member{stat.name, stat.comp_method, stat.encryption_method, {}};
        zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        // A member that cannot be opened, such as an encrypted one, stays in the list with its
        // name and methods but no bytes.
        if (file != nullptr) {
            member.bytes.resize(static_cast<std::size_t>(stat.size));
            zip_fread(file, member.bytes.data(), stat.size);
            zip_fclose(file);
        }
        members.push_back(std::move(member));
    }
    zip_discard(zip);
    return members;
}

// Changes the method number in the headers only; the data stays as it was. Both kinds of header
// are patched so that they agree, at offset 8 in the local one and 10 in the central one. The
// search runs over every byte, so member data must not contain either signature.
std::string WithMethod(std::string archiveBytes, std::uint16_t method) {
    const auto put = [&](std::size_t at) {
        archiveBytes[at] = static_cast<char>(method & 0xff);
        archiveBytes[at + 1] = static_cast<char>(method >> 8);
    };
    for (std::size_t at = 0; at + 4 <= archiveBytes.size(); ++at) {
        const std::string_view signature(archiveBytes.data() + at, 4);
        if (signature == std::string_view("PK\x03\x04", 4)) {
            put(at + 8);
        } else if (signature == std::string_view("PK\x01\x02", 4)) {
            put(at + 10);
        }
    }
    return archiveBytes;
}

std::string WithDamagedData(std::string archiveBytes) {
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(archiveBytes[at]) |
                                        (static_cast<unsigned char>(archiveBytes[at + 1]) << 8));
    };
    // The local header has 30 fixed bytes, with the lengths of name and extra field at 26 and 28.
    // For a.gau without an extra field the data starts at 35 and byte 37 is changed, turning the
    // stored text gauge bytes into ga ge bytes. The CRC stays, so it no longer fits. The first
    // member needs at least three bytes of data.
    const std::size_t data = 30 + u16(26) + u16(28);
    archiveBytes[data + 2] = static_cast<char>(archiveBytes[data + 2] ^ 0x55);
    return archiveBytes;
}

namespace {

// Occurrence counts from 0. A signature that is not there fails the test.
std::size_t Find(const std::string& bytes, const char* signature, std::size_t occurrence = 0) {
    std::size_t at = bytes.find(std::string_view(signature, 4));
    for (; occurrence > 0 && at != std::string::npos; --occurrence) {
        at = bytes.find(std::string_view(signature, 4), at + 4);
    }
    EXPECT_NE(at, std::string::npos);
    return at;
}

// Overwrites bytes in place, least significant first, and never lengthens the string.
void Put(std::string& bytes, std::size_t at, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

std::uint32_t Get(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    // Goes from the last byte down, so the first ends up lowest: 05 01 reads as 0x0105.
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

} // namespace

std::string WithLocalTimeLater(std::string archiveBytes) {
    const std::size_t local = Find(archiveBytes, "PK\x03\x04");
    // Adds one step of the DOS time, which is two seconds, in the first local header only, so it
    // differs from the central one.
    Put(archiveBytes, local + 10, Get(archiveBytes, local + 10, 2) + 1, 2);
    return archiveBytes;
}

// Replaces the extra field in every central header and leaves the local headers as they are.
std::string WithCentralExtra(const std::string& archiveBytes, const std::string& extra) {
    const std::size_t end = Find(archiveBytes, "PK\x05\x06");
    const std::size_t entries = Get(archiveBytes, end + 10, 2);
    std::size_t at = Get(archiveBytes, end + 16, 4);
    std::string out = archiveBytes.substr(0, at);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t nameLength = Get(archiveBytes, at + 28, 2);
        const std::size_t extraLength = Get(archiveBytes, at + 30, 2);
        const std::size_t commentLength = Get(archiveBytes, at + 32, 2);
        std::string header = archiveBytes.substr(at, 46 + nameLength);
        Put(header, 30, static_cast<std::uint32_t>(extra.size()), 2);
        out +=
            header + extra + archiveBytes.substr(at + 46 + nameLength + extraLength, commentLength);
        // Steps by the old lengths, because this position runs through the original archive and
        // not through the output.
        at += 46 + nameLength + extraLength + commentLength;
    }
    std::string record = archiveBytes.substr(end);
    // The directory still starts at the same place, but its size changes. Two entries named a.txt
    // and b.txt without extra fields take 2 * 51 = 102 bytes; an extra of 4 bytes makes that 110.
    Put(record, 12, static_cast<std::uint32_t>(out.size() - Get(archiveBytes, end + 16, 4)), 4);
    return out + record;
}

std::string WithSharedData(std::string archiveBytes, std::size_t index) {
    // Offset 42 holds the position of the member's local header. Setting it to 0 points this entry
    // at the first member, while its own name and sizes stay.
    Put(archiveBytes, Find(archiveBytes, "PK\x01\x02", index) + 42, 0, 4);
    return archiveBytes;
}

std::string WithEntryCount(std::string archiveBytes, std::uint16_t count) {
    const std::size_t end = Find(archiveBytes, "PK\x05\x06");
    // The end record counts entries twice, for this disk and in total, and both are set alike.
    Put(archiveBytes, end + 8, count, 2);
    Put(archiveBytes, end + 10, count, 2);
    return archiveBytes;
}

std::string WithDirectoryPastTheEnd(std::string archiveBytes) {
    // Offset 16 holds where the directory starts. The new value lies 1000 bytes beyond the end of
    // the archive.
    Put(archiveBytes, Find(archiveBytes, "PK\x05\x06") + 16,
        static_cast<std::uint32_t>(archiveBytes.size() + 1000), 4);
    return archiveBytes;
}

// A fixture that cannot be opened fails the test under its name and gives an empty string.
std::string FixtureArchive(const std::string& name) {
    std::ifstream in(std::filesystem::path(STOWHOLD_ARCHIVE_FIXTURES) / name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The same size and seed give the same bytes on every run. Runs of one colour with scattered noise
// make data that compresses, but not down to almost nothing.
std::string BitmapLike(std::size_t bytes, unsigned seed) {
    // The shifts below would turn a state of 0 into 0 for ever; adding 1 keeps seed 0 away from
    // that.
    std::uint32_t state = seed * 2654435761u + 1;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    std::string out(bytes, '\0');
    const char palette[] = {'\x10', '\x20', '\x7f', '\xc0', '\xff', '\x33'};
    std::size_t at = 0;
    while (at < bytes) {
        // Runs are 4 to 63 bytes long, and the last is cut at the requested size.
        const std::size_t run = 4 + next() % 60;
        const char colour = palette[next() % sizeof palette];
        for (std::size_t i = 0; i < run && at < bytes; ++i, ++at) {
            // About one byte in 23 is noise instead of the run's colour.
            out[at] = next() % 23 == 0 ? static_cast<char>(next()) : colour;
        }
    }
    return out;
}

// A command that is not installed also gives false, which lets a test skip itself.
bool RunShell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

} // namespace archivestest
