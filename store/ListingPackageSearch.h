#pragma once

#include "store/DirectoryWalks.h"
#include "store/PackageSearch.h"

#include <string>
#include <vector>

namespace store {

// Walks the package once per load and runs every search over that listing. The listing is
// kept as the disk is: a directory is read again when the load changes a file in it, and
// the whole tree when something else may have changed it.
class ListingPackageSearch : public PackageSearch {
public:
    explicit ListingPackageSearch(DirectoryWalks& walks) : walks_(walks) {}

    void Begin(const std::string& packageDir) override;
    void Find(const std::string& pattern, SearchMode mode, bool bmpPanelFlag) override;
    void FileChanged(const std::string& lowerPath) override;
    void TreeChanged() override;

private:
    DirectoryWalks& walks_;
    std::string packageDir_;
    std::vector<ListedFile> listing_;
};

} // namespace store
