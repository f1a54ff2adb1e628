/*
 * Decides whether the Staging, Stowhold and simulator directories can be used, telling the user
 * why not through message boxes. Staging and Stowhold share one check that can also create the
 * directory, while the simulator's must already exist. The checks build paths by appending to d,
 * so they rely on its trailing "\".
 */
#include "settings/DirectoryChecks.h"

#include "platform/FileError.h"
#include "settings/LocationMessages.h"

#include <cctype>

namespace settings {

namespace {

// A location needs at least a drive, ":\" and one character of a name.
constexpr std::size_t kShortestLocation = 4;

// Reads d[1] and d[2], so the caller must first make sure that d has at least three characters.
bool HasDriveRoot(const std::string& d) {
    return d[1] == ':' && d[2] == '\\';
}

} // namespace

std::string UnmappedDriveMessage(const std::string& d, const std::string& drive) {
    return d + " lies on drive " + drive +
           ", which Wine does not have.  Drives are made with winecfg, on its Drives tab.";
}

// The wording that differs between Staging and Stowhold, so both can go through CheckCreatableDir.
struct DirectoryChecks::Texts {
    const char* empty;
    const char* invalid;
    const char* createQuestion;
};

DirectoryChecks::DirectoryChecks(platform::FileSystem& fileSystem, const platform::DriveMap& drives,
                                 ui::Prompter& prompter, store::DirectoryWalks& walks)
    : fileSystem_(fileSystem), drives_(drives), prompter_(prompter), walks_(walks) {}

bool DirectoryChecks::CheckStagingDir(const std::string& d, bool requireEmpty) {
    if (!CheckCreatableDir(
            d, {kStagingEmptyMessage, kStagingInvalidMessage, kStagingCreateQuestion})) {
        return false;
    }
    // Tested last, when d is known to exist; a directory that was just created passes through here
    // as well.
    if (requireEmpty && !IsEmptyTree(d)) {
        Show(kStagingNotEmptyMessage);
        return false;
    }
    return true;
}

bool DirectoryChecks::CheckStowholdDir(const std::string& d) {
    return CheckCreatableDir(
        d, {kStowholdEmptyMessage, kStowholdInvalidMessage, kStowholdCreateQuestion});
}

bool DirectoryChecks::CheckCreatableDir(const std::string& d, const Texts& texts) {
    if (d.empty()) {
        Show(texts.empty);
        return false;
    }
    // "c:\" has three characters, so a bare drive root is refused here even though it exists.
    if (d.size() < kShortestLocation) {
        Show(texts.invalid);
        return false;
    }
    if (!DirectoryExists(d)) {
        // The drive form is asked just of a directory still to be created; one that can be listed
        // passes without it.
        if (!HasDriveRoot(d)) {
            Show(texts.invalid);
            return false;
        }
        if (prompter_.MsgBox(texts.createQuestion, ui::MsgButtons::YesNo, ui::MsgIcon::None) !=
            ui::MsgAnswer::Yes) {
            return false;
        }
        // Must come before CreateDirectory, which is thus not reached for an unmapped drive. The
        // user sees the drive message first, then the general one.
        if (ReportUnmappedDrive(d)) {
            Show(kCreateDirectoryProblemMessage);
            return false;
        }
        try {
            fileSystem_.CreateDirectory(d);
        } catch (const platform::FileError&) {
            Show(kCreateDirectoryProblemMessage);
            return false;
        }
    }
    // Looks again after a creation, since the new directory must also be listable.
    return DirectoryExists(d);
}

bool DirectoryChecks::CheckMSFSDir(const std::string& d) {
    if (d.empty()) {
        Show(kMSFSEmptyMessage);
        return false;
    }
    if (d.size() < kShortestLocation || !DirectoryExists(d)) {
        // The answer is not needed: d is refused either way, and this just adds the drive as a
        // likely reason.
        ReportUnmappedDrive(d);
        Show(kMSFSInvalidMessage);
        return false;
    }
    if (!DirectoryExists(d + "aircraft\\")) {
        Show(kMSFSNoAircraftMessage);
        return false;
    }
    return true;
}

bool DirectoryChecks::DirectoryExists(const std::string& d) {
    if (!fileSystem_.IsDirectory(d)) {
        return false;
    }
    try {
        // The list is dropped; the call is made to see whether it throws, as for a directory that
        // cannot be read.
        fileSystem_.ListDirectory(d);
    } catch (const platform::FileError&) {
        return false;
    }
    return true;
}

bool DirectoryChecks::IsEmptyTree(const std::string& d) {
    // Subdirectories are asked first, so the file search runs only when there are none.
    if (walks_.ListSubdirectories(d, true).Count() > 0) {
        return false;
    }
    return walks_.FindPackageFiles(d, {"", store::kAllFiles}).Count() == 0;
}

// With Q not mapped, "q:\fs\" gives "Q:". The size test comes first because HasDriveRoot needs
// three characters, and CheckMSFSDir can pass a shorter d.
std::optional<std::string> DirectoryChecks::UnmappedDrive(const std::string& d) const {
    if (d.size() < 3 || !HasDriveRoot(d) || std::isalpha(static_cast<unsigned char>(d[0])) == 0 ||
        drives_.HostRoot(d[0])) {
        return std::nullopt;
    }
    return std::string{static_cast<char>(std::toupper(static_cast<unsigned char>(d[0]))), ':'};
}

bool DirectoryChecks::ReportUnmappedDrive(const std::string& d) {
    const std::optional<std::string> drive = UnmappedDrive(d);
    if (drive) {
        Show(UnmappedDriveMessage(d, *drive));
    }
    return drive.has_value();
}

void DirectoryChecks::Show(const std::string& message) {
    prompter_.MsgBox(message, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
}

} // namespace settings
