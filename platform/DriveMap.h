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

    // letter is 'A'..'Z' in either case.
    void Map(char letter, const std::filesystem::path& hostDirectory);
    std::optional<std::filesystem::path> HostRoot(char letter) const;
    // Mapped drives as "C:", "Z:", in letter order.
    std::vector<std::string> Drives() const;

    // "c:\a\b" -> host path of the drive root joined with the components as written
    // (case is resolved by the file system, not here). Empty when the drive is not mapped
    // or the path is not an absolute drive path.
    std::optional<std::filesystem::path> ToHost(const std::string& windowsPath) const;
    // A host path back to a drive path, through the mapping with the longest matching
    // target; empty when no mapping holds it.
    std::optional<std::string> ToWindows(const std::filesystem::path& hostPath) const;

    // The drive that stands in where the program falls back to "C:\": C: when mapped,
    // else the first mapped drive.
    std::string FallbackDrive() const;

    std::string CurrentDrive() const;
    void SetCurrentDrive(const std::string& drive);
    // Current directory of a drive, ending in "\" ("c:\" until one is set).
    std::string CurrentDirectory(const std::string& drive) const;
    void SetCurrentDirectory(const std::string& drive, const std::string& directory);

private:
    std::map<char, std::filesystem::path> roots_;
    std::map<char, std::string> currentDirectories_;
    char currentDrive_ = 0;
};

} // namespace platform
