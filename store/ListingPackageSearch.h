#pragma once

#include "store/DirectoryWalks.h"
#include "store/PackageSearch.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace store {

// Walks the package once per load and runs every search over that listing. The listing is
// kept as the disk is: a directory is read again when the load changes a file in it, and
// the whole tree, at the next search, once something else may have changed it (the user,
// while a message was shown; the configuration reduction).
class ListingPackageSearch : public PackageSearch {
public:
    ListingPackageSearch(platform::FileSystem& fileSystem, DirectoryWalks& walks)
        : fileSystem_(fileSystem), walks_(walks) {}

    void Begin(const std::string& packageDir) override;
    FoundFiles Find(const FileSearch& search, const SearchObservers& observers) override;
    void FileChanged(const std::string& lowerPath) override;
    void TreeChanged() override;
    // Read through the spelling the listing met, which the file system finds at once.
    std::uint64_t FileLength(const std::string& lowerPath) override;

private:
    void Refresh();

    platform::FileSystem& fileSystem_;
    DirectoryWalks& walks_;
    std::string packageDir_;
    std::vector<ListedFile> listing_;
    // Listing entry by lower-case path; rebuilt after a change.
    std::unordered_map<std::string, std::size_t> byLowerPath_;
    bool stale_ = false;
};

} // namespace store
