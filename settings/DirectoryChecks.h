#pragma once

#include "platform/FileSystem.h"
#include "store/DirectoryWalks.h"
#include "store/StoreState.h"
#include "ui/Prompter.h"

#include <string>

namespace settings {

// The checks of one location directory d (ending in "\" when not empty). Each shows its
// messages, offers to create a missing Staging or Stowhold directory, and answers whether d
// can be used.
class DirectoryChecks {
public:
    DirectoryChecks(platform::FileSystem& fileSystem, ui::Prompter& prompter,
                    store::StoreState& storeState, store::DirectoryWalks& walks);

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
    void Show(const char* message);

    platform::FileSystem& fileSystem_;
    ui::Prompter& prompter_;
    store::StoreState& storeState_;
    store::DirectoryWalks& walks_;
};

} // namespace settings
