#include "store/ListingPackageSearch.h"

#include <algorithm>

namespace store {

namespace {

// The directory part of a listed file, as the walk spelled it or lower-cased.
std::string_view DirectoryOf(std::string_view path, const std::string& f) {
    return path.substr(0, path.size() - f.size());
}

} // namespace

void ListingPackageSearch::Begin(const std::string& packageDir) {
    packageDir_ = packageDir;
    listing_ = walks_.ListPackageFiles(packageDir);
}

void ListingPackageSearch::Find(const std::string& pattern, SearchMode mode, bool bmpPanelFlag) {
    walks_.SearchListedFiles(listing_, pattern, mode, bmpPanelFlag, false);
}

void ListingPackageSearch::FileChanged(const std::string& lowerPath) {
    const std::string_view lowerDir(lowerPath.data(), lowerPath.rfind('\\') + 1);
    auto inDirectory = [lowerDir](const ListedFile& file) {
        return DirectoryOf(file.lowerPath, file.f) == lowerDir;
    };
    // A directory's files lie together in the listing, in enumeration order.
    const auto first = std::find_if(listing_.begin(), listing_.end(), inDirectory);
    if (first == listing_.end()) {
        return;
    }
    const auto last = std::find_if_not(first, listing_.end(), inDirectory);
    std::vector<ListedFile> files =
        walks_.ListDirectoryFiles(std::string(DirectoryOf(first->path, first->f)));
    const auto at = listing_.erase(first, last);
    listing_.insert(at, std::make_move_iterator(files.begin()),
                    std::make_move_iterator(files.end()));
}

void ListingPackageSearch::TreeChanged() {
    Begin(packageDir_);
}

} // namespace store
