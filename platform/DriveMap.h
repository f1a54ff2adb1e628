#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Drive letters to host directories. On Linux it is read from the Wine prefix's drive
// table, so the simulator under Wine and this program mean the same file by one path.
class DriveMap {
public:
    // $WINEPREFIX/dosdevices, else ~/.wine/dosdevices; without a prefix Z: is "/".
    static DriveMap FromWinePrefix();
    // The same with the two variables given (null or empty: not set).
    static DriveMap FromEnvironment(const char* winePrefix, const char* home);
    // The drive table of one prefix: entries "c:" linking to "../drive_c", "z:" to "/";
    // device entries such as "d::" are passed over. Z: is "/" when no drive is found.
    static DriveMap FromDosDevices(const std::filesystem::path& dosdevicesDirectory);

    // The Wine prefix the map was read from (programs started under Wine use it too).
    const std::optional<std::filesystem::path>& WinePrefix() const { return winePrefix_; }
    // WINEPREFIX as set, when it names no prefix (no drive in its dosdevices), so that only Z:
    // is left. A missing default prefix, ~/.wine, is not counted.
    const std::optional<std::string>& MissingWinePrefix() const { return missingWinePrefix_; }

    // letter is 'A'..'Z' in either case.
    void Map(char letter, const std::filesystem::path& hostDirectory);
    std::optional<std::filesystem::path> HostRoot(char letter) const;
    // Mapped drives as "C:", "Z:", in letter order.
    std::vector<std::string> Drives() const;

    // "c:\a\b" -> host path of the drive root joined with the components as written
    // (case is resolved by the file system, not here). Empty when the drive is not mapped
    // or the path is not an absolute drive path.
    std::optional<std::filesystem::path> ToHost(const std::string& windowsPath) const;
    // A host path back to a drive path ("C:\a\b", the root as "C:\"), through the mapping
    // with the longest matching target; empty when no mapping holds it.
    std::optional<std::string> ToWindows(const std::filesystem::path& hostPath) const;

    // A drive-relative path ("c:", "c:sub") made absolute with that drive's current
    // directory; any other text is returned unchanged.
    std::string Absolute(const std::string& windowsPath) const;

    // The drive that stands in where the program falls back to "C:\": C: when mapped,
    // else the first mapped drive.
    std::string FallbackDrive() const;

    // "C:" form. The current drive starts as the fallback drive.
    std::string CurrentDrive() const;
    // Throws FileError: 68 when the drive is not mapped, 71 when its directory is missing.
    void SetCurrentDrive(const std::string& drive);
    // Current directory of a drive, ending in "\" ("C:\" until one is set).
    std::string CurrentDirectory(const std::string& drive) const;
    void SetCurrentDirectory(const std::string& drive, const std::string& directory);

private:
    std::map<char, std::filesystem::path> roots_;
    std::map<char, std::string> currentDirectories_;
    char currentDrive_ = 0;
    std::optional<std::filesystem::path> winePrefix_;
    std::optional<std::string> missingWinePrefix_;
};

} // namespace platform
