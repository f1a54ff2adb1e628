#pragma once

#include "archives/UnzipOptions.h"
#include "platform/FileSystem.h"
#include "ui/Prompter.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace archives {

inline constexpr const char* kPasswordPrompt = "Please Enter The Password!";
// Answers of the overwrite question.
inline constexpr int IDM_REPLACE_NO = 100;
inline constexpr int IDM_REPLACE_YES = 102;
// Answers of the password question.
inline constexpr int kPasswordGiven = 0;
inline constexpr int kNoPassword = 1;
// Room for a password, its ending zero byte included.
inline constexpr std::size_t kPasswordBufferSize = 81;

// The one member of a single-file archive, read and checked by its CRC.
struct OnlyMember {
    std::string bytes;
    std::optional<platform::FileTime> modified;
};

// The reading of ZIP archives, on libzip. A run tests or extracts every member of one
// archive and answers as Info-ZIP's UnZip does (see UnzipCode). Member names never leave the
// target directory, a link member is never created, and each file is written whole and only
// after its CRC passed. The password lives in memory for one run only.
class UnzipBinding {
public:
    UnzipBinding(platform::FileSystem& fileSystem, ui::Prompter& prompter)
        : fileSystem_(fileSystem), prompter_(prompter) {}

    // zipFile a file, extractDir its target directory (ending "\"; created when missing).
    int RunUnzip(const std::string& zipFile, const std::string& extractDir,
                 const UnzipOptions& options);

    // Tests and reads, in one pass, the archive's one member, which must be named memberName
    // (ignoring case). kUnzipNotAnArchive, kUnzipWarning (no member) and the other codes as a
    // run gives them; kUnzipNoMatchingMember when it holds more members or another name.
    int ReadOnlyMember(const std::string& zipFile, const std::string& memberName,
                       OnlyMember& member);

    // "File <name> exists.  Overwrite?"; IDM_REPLACE_YES or IDM_REPLACE_NO.
    int OnUnzipReplace(const std::string& fileName);
    // Asks for the password, masked, unless an empty answer was given before in this
    // program. kPasswordGiven with at most size - 1 single-byte characters in password, or
    // kNoPassword.
    int OnUnzipPassword(std::string& password, std::size_t size);

    // Set by the first empty answer to the password question; never cleared.
    std::int16_t gUnzipSkipPassword = 0;

private:
    friend class UnzipRun;
    platform::FileSystem& fileSystem_;
    ui::Prompter& prompter_;
};

} // namespace archives
