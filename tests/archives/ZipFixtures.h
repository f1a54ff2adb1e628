#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <zip.h>

namespace archivestest {

// The time every fixture member but an encrypted one carries: 2009-06-01 12:00 UTC, long
// before any test runs.
inline constexpr std::time_t kMemberTime = 1243857600;

// One member of an archive made for a test: Member("a.bmp", bytes).Stored().
struct FixtureMember {
    std::string name;
    std::string bytes;
    std::int32_t method = ZIP_CM_DEFLATE;
    // Traditional encryption with this password.
    std::optional<std::string> password;
    // A symbolic link whose target is bytes.
    bool link = false;
    // The name's bytes are CP437, not UTF-8.
    bool cp437 = false;
    bool directory = false;

    FixtureMember(std::string memberName, std::string content = {})
        : name(std::move(memberName)), bytes(std::move(content)) {}
    FixtureMember& Stored() {
        method = ZIP_CM_STORE;
        return *this;
    }
    FixtureMember& Encrypted(std::string with) {
        password = std::move(with);
        return *this;
    }
    FixtureMember& Link() {
        link = true;
        return Stored();
    }
    FixtureMember& Cp437() {
        cp437 = true;
        return *this;
    }
    FixtureMember& Directory() {
        directory = true;
        return *this;
    }
};

// Writes an archive with these members at the host path.
void WriteZip(const std::filesystem::path& host, const std::vector<FixtureMember>& members);

// The archive's bytes, made in memory.
std::string ZipBytes(const std::vector<FixtureMember>& members);

// What an archive holds, as libzip reads it.
struct ReadMember {
    std::string name;
    std::int32_t method = 0;
    std::uint16_t encryption = 0;
    std::string bytes;
};
std::vector<ReadMember> ReadZip(const std::string& archiveBytes, std::string* comment = nullptr);

// The archive's bytes, made again until none of the wrong passwords passes the check of any
// encrypted member (traditional encryption lets one wrong password in 256 through).
std::string ZipBytesRejecting(const std::vector<FixtureMember>& members,
                              const std::vector<std::string>& wrongPasswords);

// Replaces the compression method of every member, in the local and the central headers.
std::string WithMethod(std::string archiveBytes, std::uint16_t method);
// Flips one byte of the first member's stored data.
std::string WithDamagedData(std::string archiveBytes);

// The local header of the first member says a time two seconds later than the directory
// (archives made on macOS).
std::string WithLocalTimeLater(std::string archiveBytes);
// Every member's central extra block replaced by extra.
std::string WithCentralExtra(const std::string& archiveBytes, const std::string& extra);
// The central header of the member at index points at the local header of member 0, so the
// two share their data.
std::string WithSharedData(std::string archiveBytes, std::size_t index);
// Where the archive's end record is, and its entry count changed to count.
std::string WithEntryCount(std::string archiveBytes, std::uint16_t count);
// The end record says the directory begins past the end of the file.
std::string WithDirectoryPastTheEnd(std::string archiveBytes);

// An archive kept in the tree, made once by another tool (tests/archives/fixtures).
std::string FixtureArchive(const std::string& name);

// Bitmap-like content: rows of a few colours with some noise, as panel bitmaps are.
std::string BitmapLike(std::size_t bytes, unsigned seed);

// Runs a command in a shell; true when it ended with 0.
bool RunShell(const std::string& command);

} // namespace archivestest
