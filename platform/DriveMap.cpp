/*
 * Translates between Windows paths and host paths through a table of drive letters and their host
 * directories. The table is filled from the links in a Wine prefix's dosdevices directory, or
 * holds just Z: for the host root when no drive is found. ToHost completes a drive-relative path
 * first and then joins its components to the drive's root; ToWindows searches for the deepest root
 * that holds the path. The current drive and the current directories are kept in the object, apart
 * from those of the process.
 */
#include "platform/DriveMap.h"

#include "platform/Encoding.h"
#include "platform/FileError.h"
#include "platform/WindowsPath.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace platform {

namespace {

// Returns the upper-case letter, or 0 when the text does not start with one. Map refuses 0, so a
// lookup with it finds no drive.
char LetterOf(const std::string& drive) {
    if (drive.empty()) {
        return 0;
    }
    const char c = drive[0];
    if (c >= 'a' && c <= 'z') {
        return static_cast<char>(c - 'a' + 'A');
    }
    if (c >= 'A' && c <= 'Z') {
        return c;
    }
    return 0;
}

std::string DriveName(char letter) {
    return std::string{letter, ':'};
}

std::filesystem::path AbsoluteNormal(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) {
        absolute = path;
    }
    std::filesystem::path normal = absolute.lexically_normal();
    // A path with a trailing slash has an empty file name: "/a/b/" becomes "/a/b", so that its
    // components compare equal to those of the plain form. The root itself is kept as it is.
    if (normal.has_filename() || normal == normal.root_path()) {
        return normal;
    }
    return normal.parent_path();
}

// The components of path below root, when root holds it.
std::optional<std::vector<std::string>> ComponentsBelow(const std::filesystem::path& root,
                                                        const std::filesystem::path& path) {
    auto rootIt = root.begin();
    auto pathIt = path.begin();
    for (; rootIt != root.end(); ++rootIt, ++pathIt) {
        if (rootIt->empty()) {
            continue;
        }
        // Compares whole components, so "/data/sim" does not hold "/data/simulator", as a
        // comparison of text prefixes would claim.
        if (pathIt == path.end() || *rootIt != *pathIt) {
            return std::nullopt;
        }
    }
    std::vector<std::string> components;
    for (; pathIt != path.end(); ++pathIt) {
        if (!pathIt->empty()) {
            components.push_back(DecodeText(pathIt->string()));
        }
    }
    return components;
}

} // namespace

DriveMap DriveMap::FromWinePrefix() {
    return FromEnvironment(std::getenv("WINEPREFIX"), std::getenv("HOME"));
}

DriveMap DriveMap::FromEnvironment(const char* winePrefix, const char* home) {
    // A non-empty WINEPREFIX decides alone: when it yields no drives, HOME is not tried, and the
    // prefix is noted as missing.
    if (winePrefix != nullptr && *winePrefix != '\0') {
        DriveMap map = FromDosDevices(std::filesystem::path(winePrefix) / "dosdevices");
        if (!map.winePrefix_) {
            map.missingWinePrefix_ = winePrefix;
        }
        return map;
    }
    if (home != nullptr && *home != '\0') {
        return FromDosDevices(std::filesystem::path(home) / ".wine" / "dosdevices");
    }
    DriveMap map;
    map.Map('Z', "/");
    return map;
}

DriveMap DriveMap::FromDosDevices(const std::filesystem::path& dosdevicesDirectory) {
    DriveMap map;
    std::error_code error;
    // A directory that cannot be opened sets the error and skips the loop, which leads to the Z:
    // fallback below.
    for (std::filesystem::directory_iterator it(dosdevicesDirectory, error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Takes names such as "c:" only; "c::" or "com1" fail the length test.
        if (name.size() != 2 || name[1] != ':' || LetterOf(name) == 0) {
            continue;
        }
        std::error_code linkError;
        const std::filesystem::path target = std::filesystem::read_symlink(it->path(), linkError);
        if (linkError) {
            continue;
        }
        // A relative target counts from the dosdevices directory: "../drive_c" under
        // "/p/dosdevices" becomes "/p/drive_c" once Map has normalised it.
        map.Map(name[0], target.is_absolute() ? target : dosdevicesDirectory / target);
    }
    if (map.roots_.empty()) {
        map.Map('Z', "/");
    } else {
        // Set only when at least one drive was found; FromEnvironment reads an unset value as a
        // missing prefix.
        map.winePrefix_ = AbsoluteNormal(dosdevicesDirectory).parent_path();
    }
    return map;
}

void DriveMap::Map(char letter, const std::filesystem::path& hostDirectory) {
    const char upper = LetterOf(std::string(1, letter));
    if (upper == 0) {
        return;
    }
    roots_[upper] = AbsoluteNormal(hostDirectory);
}

std::optional<std::filesystem::path> DriveMap::HostRoot(char letter) const {
    const auto it = roots_.find(LetterOf(std::string(1, letter)));
    if (it == roots_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::vector<std::string> DriveMap::Drives() const {
    std::vector<std::string> drives;
    for (const auto& [letter, root] : roots_) {
        drives.push_back(DriveName(letter));
    }
    return drives;
}

std::optional<std::filesystem::path> DriveMap::ToHost(const std::string& windowsPath) const {
    // Absolute has to run first, so that a path such as "C:foo" is resolved against that drive's
    // current directory.
    const std::optional<WindowsPath> parsed = ParseWindowsPath(Absolute(windowsPath));
    if (!parsed) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> host = HostRoot(parsed->drive);
    if (!host) {
        return std::nullopt;
    }
    for (const std::string& component : parsed->components) {
        *host /= component;
    }
    return host;
}

std::optional<std::string> DriveMap::ToWindows(const std::filesystem::path& hostPath) const {
    const std::filesystem::path path = AbsoluteNormal(hostPath);
    std::optional<WindowsPath> best;
    std::size_t bestLength = 0;
    for (const auto& [letter, root] : roots_) {
        const std::size_t length = std::distance(root.begin(), root.end());
        // The root with the most components wins. With Z: on "/" and C: on "/p/drive_c", the path
        // "/p/drive_c/x" fits both, but C: has three components against one, which gives "C:\x".
        // On a tie the root met first stays.
        if (best && length <= bestLength) {
            continue;
        }
        if (auto components = ComponentsBelow(root, path)) {
            best = WindowsPath{letter, std::move(*components)};
            bestLength = length;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return FormatWindowsPath(*best);
}

std::string DriveMap::Absolute(const std::string& windowsPath) const {
    // Only a drive letter and colon without a following backslash needs completing; other text is
    // returned unchanged.
    if (windowsPath.size() < 2 || windowsPath[1] != ':' || LetterOf(windowsPath) == 0 ||
        (windowsPath.size() > 2 && windowsPath[2] == '\\')) {
        return windowsPath;
    }
    // Plain joining works because a current directory ends in a backslash: with "C:\Games\",
    // "C:foo" gives "C:\Games\foo" and "C:" gives the directory itself.
    return CurrentDirectory(windowsPath.substr(0, 2)) + windowsPath.substr(2);
}

std::string DriveMap::FallbackDrive() const {
    // Answers C: even for an empty table, so the result need not be a mapped drive.
    if (roots_.empty() || roots_.count('C') > 0) {
        return "C:";
    }
    return DriveName(roots_.begin()->first);
}

std::string DriveMap::CurrentDrive() const {
    // Zero means that no drive has been chosen yet.
    return currentDrive_ == 0 ? FallbackDrive() : DriveName(currentDrive_);
}

void DriveMap::SetCurrentDrive(const std::string& drive) {
    // Both checks come before the assignment, so a failed change leaves the current drive as it
    // was. An unmapped letter and a root that is not a directory raise different error codes.
    const std::optional<std::filesystem::path> root = HostRoot(LetterOf(drive));
    if (!root) {
        throw FileError(kDeviceUnavailable, std::strerror(ENODEV), drive);
    }
    std::error_code error;
    if (!std::filesystem::is_directory(*root, error)) {
        // A root that exists but is no directory sets no error code, so ENOENT supplies the text.
        throw FileError(kDiskNotReady, std::strerror(error ? error.value() : ENOENT), drive);
    }
    currentDrive_ = LetterOf(drive);
}

std::string DriveMap::CurrentDirectory(const std::string& drive) const {
    const char letter = LetterOf(drive);
    const auto it = currentDirectories_.find(letter);
    if (it != currentDirectories_.end()) {
        return it->second;
    }
    // A drive without a stored directory starts at its root; text without a drive letter is
    // treated as C:.
    return DriveName(letter == 0 ? 'C' : letter) + "\\";
}

void DriveMap::SetCurrentDirectory(const std::string& drive, const std::string& directory) {
    const char letter = LetterOf(drive);
    if (letter == 0) {
        return;
    }
    std::string stored = directory;
    // Keeps the closing backslash that Absolute relies on: "C:\Games" is stored as "C:\Games\".
    // The directory is not checked for existence here.
    if (stored.empty() || stored.back() != '\\') {
        stored += '\\';
    }
    currentDirectories_[letter] = stored;
}

} // namespace platform
