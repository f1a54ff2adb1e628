#pragma once

#include "archives/UnzipOptions.h"
#include "platform/FileSystem.h"
#include "ui/EventPump.h"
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

// A member that unpacks to more than this, and to more than kBombRatio times its packed size,
// is written only when the user agrees.
inline constexpr std::uint64_t kBombSize = std::uint64_t{100} << 20;
inline constexpr std::uint64_t kBombRatio = 1000;
// The space an extraction must leave free on the target's file system.
inline constexpr std::uint64_t kFreeSpaceMargin = std::uint64_t{64} << 20;

// "There is not enough free space to unpack the zip file(<path>).  Its files take <n> MB,
// <f> MB are free and <m> MB must stay free."
std::string NoRoomMessage(const std::string& zipFile, std::uint64_t neededMb, std::uint64_t freeMb,
                          std::uint64_t marginMb);
// "The file <member> in the zip file(<path>) unpacks to <n> MB, <r> times its packed size.
// Unpack it anyway?"
std::string BombQuestion(const std::string& memberName, const std::string& zipFile,
                         std::uint64_t sizeMb, std::uint64_t ratio);

// The reading of ZIP archives, on libzip. A run tests or extracts every member of one
// archive and answers as Info-ZIP's UnZip does (see UnzipCode). Member names never leave the
// target directory, a link member is never created, and each file is unpacked into a
// temporary file beside its target that takes the target's place only after its CRC passed,
// so memory holds a buffer, never a member. The password lives in memory for one run only.
class UnzipBinding {
public:
    // pump keeps the window painting during a run, its busy flag holding off input.
    UnzipBinding(platform::FileSystem& fileSystem, ui::Prompter& prompter, ui::EventPump& pump)
        : fileSystem_(fileSystem), prompter_(prompter), pump_(pump) {}

    // zipFile a file, extractDir its target directory (ending "\"; created when missing).
    // The files an extraction creates are made durable together at its end; a failed flush
    // answers as a failed write does (kUnzipDiskFull when the disk is full, else
    // kUnzipWarning).
    int RunUnzip(const std::string& zipFile, const std::string& extractDir,
                 const UnzipOptions& options);

    // Whether, by its directory alone, the archive holds exactly one member, named memberName
    // (ignoring case) and no link; nothing is inflated. kUnzipNotAnArchive, kUnzipWarning (no
    // member) and the other codes as a run gives them; kUnzipNoMatchingMember when it holds
    // more members, another name or a link.
    int ProbeOnlyMember(const std::string& zipFile, const std::string& memberName);

    // The archive's one member, found as ProbeOnlyMember finds it, tested and written over
    // target in one pass (target may be the archive itself), with the member's time. Any
    // other answer than kUnzipOk leaves target as it was; writeFailure, the file system's
    // reason, tells a failed write (the member was sound) from a failed member.
    int RestoreOnlyMember(const std::string& zipFile, const std::string& memberName,
                          const std::string& target, std::optional<std::string>& writeFailure);

    // "File <name> exists.  Overwrite?"; IDM_REPLACE_YES or IDM_REPLACE_NO.
    int OnUnzipReplace(const std::string& fileName);
    // Asks for the password, masked, unless an empty answer was given before in this
    // program. kPasswordGiven with at most size - 1 single-byte characters in password, or
    // kNoPassword.
    int OnUnzipPassword(std::string& password, std::size_t size);

    // Set by the first empty answer to the password question; never cleared.
    std::int16_t gUnzipSkipPassword = 0;

private:
    platform::FileSystem& fileSystem_;
    ui::Prompter& prompter_;
    ui::EventPump& pump_;
};

} // namespace archives
