#pragma once

#include "platform/DriveMap.h"
#include "platform/FileSystem.h"
#include "store/DirectoryWalks.h"
#include "ui/Prompter.h"

#include <optional>
#include <string>

namespace settings {

// Shown before the check's own message when d lies on a drive Wine does not have.
std::string UnmappedDriveMessage(const std::string& d, const std::string& drive);

// The checks of one location directory d (ending in "\" when not empty). Each shows its
// messages, offers to create a missing Staging or Stowhold directory, and answers whether d
// can be used. A directory on a drive the drive map does not have is never created.
class DirectoryChecks {
public:
    DirectoryChecks(platform::FileSystem& fileSystem, const platform::DriveMap& drives,
                    ui::Prompter& prompter, store::DirectoryWalks& walks);

    // With requireEmpty, d must hold no sub-directory and no file anywhere below it.
    bool CheckStagingDir(const std::string& d, bool requireEmpty);
    bool CheckStowholdDir(const std::string& d);
    bool CheckMSFSDir(const std::string& d);

private:
    struct Texts;
    bool CheckCreatableDir(const std::string& d, const Texts& texts);
    // An existing directory that can be listed.
    bool DirectoryExists(const std::string& d);
    bool IsEmptyTree(const std::string& d);
    // "D:" when d starts with a drive root whose letter is not mapped.
    std::optional<std::string> UnmappedDrive(const std::string& d) const;
    // Says so when d is on an unmapped drive; answers whether it did.
    bool ReportUnmappedDrive(const std::string& d);
    void Show(const std::string& message);

    platform::FileSystem& fileSystem_;
    const platform::DriveMap& drives_;
    ui::Prompter& prompter_;
    store::DirectoryWalks& walks_;
};

} // namespace settings
