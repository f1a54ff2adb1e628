/*
 * Treats arbitrary bytes as an archive and checks where unpacking leaves files. The same input
 * serves as a download unpacked into Staging and as a package file restored over itself. After all
 * runs the whole temporary drive is walked, and anything outside the expected places aborts the
 * process.
 */
#include "archives/UnzipBinding.h"
#include "tests/fuzz/FuzzEntries.h"
#include "tests/fuzz/FuzzServices.h"
#include "tests/support/TempDrive.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fuzzing {

namespace {

constexpr const char* kArchive = "c:\\down\\a.zip";
constexpr const char* kPackageFile = "c:\\pkg\\panel.bmp";

// The name of a temporary file the file system writes beside its target: ".", the target's
// name, ".", six hexadecimal digits.
bool LooksTemporary(const std::string& name) {
    // Nine is the shortest possible name: two dots, one character and six digits, as in
    // ".a.0123ab", where the second dot is at 9 - 7 = 2.
    if (name.size() < 9 || name[0] != '.' || name[name.size() - 7] != '.') {
        return false;
    }
    return name.find_first_not_of("0123456789abcdef", name.size() - 6) == std::string::npos;
}

// Aborts when anything lies where no run may write, is a link, or is a temporary file that
// no member of that name explains.
void CheckDrive(const testsupport::TempDrive& drive, std::string_view input) {
    const std::filesystem::path root = drive.HostPath("c:\\");
    // The iterator doesn't follow directory links by default, so a link shows up as an entry of
    // its own.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
        // The prefix ends in a slash, so "stage/out/x" is allowed but "stage/outside" is not.
        const bool allowed = relative == "down" || relative == "down/a.zip" || relative == "pkg" ||
                             relative == "pkg/panel.bmp" || relative == "stage" ||
                             relative.rfind("stage/out/", 0) == 0 || relative == "stage/out";
        const std::string name = entry.path().filename().string();
        // An archive may hold a member that is really named like a temporary file. Such a name is
        // accepted when its characters occur in the input.
        if (!allowed || entry.is_symlink() ||
            (LooksTemporary(name) && input.find(name) == std::string_view::npos)) {
            std::abort();
        }
    }
}

} // namespace

int UnzipEntry(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    testsupport::TempDrive drive;
    drive.WriteFile(kArchive, input);
    drive.WriteFile(kPackageFile, input);
    drive.MakeDir("c:\\stage");
    DecliningPrompter prompter;
    StillPump pump;
    archives::UnzipBinding unzip(drive.Fs(), prompter, pump);

    unzip.RunUnzip(kArchive, "c:\\stage\\out\\", archives::kTestOfFile);
    unzip.RunUnzip(kArchive, "c:\\stage\\out\\", archives::kIntoStaging);
    unzip.RunUnzip(kArchive, "c:\\stage\\out\\", archives::kIntoStaging);
    // The restore runs only when the probe returns 0, and it writes to the same file it reads the
    // member from.
    if (unzip.ProbeOnlyMember(kPackageFile, "panel.bmp") == 0) {
        std::optional<std::string> writeFailure;
        unzip.RestoreOnlyMember(kPackageFile, "panel.bmp", kPackageFile, writeFailure);
    }
    CheckDrive(drive, input);
    return 0;
}

} // namespace fuzzing
