/*
 * Answers the searches of a load from one listing held in memory. Begin fills it, FileChanged
 * rereads a single directory of it, and TreeChanged only marks it stale, so that the next Find or
 * FileLength rebuilds it. FileLength builds the path index when first needed, and it is emptied
 * whenever the listing changes.
 */
#include "store/ListingPackageSearch.h"

#include <algorithm>

namespace store {

namespace {

// The directory part of a listed file, as the walk spelled it or lower-cased.
std::string_view DirectoryOf(std::string_view path, const std::string& lowerName) {
    // lowerName must be the path's last part: "c:\pkg\a.bmp" with "a.bmp" gives "c:\pkg\". The
    // result is a view into path.
    return path.substr(0, path.size() - lowerName.size());
}

} // namespace

void ListingPackageSearch::Begin(const std::string& packageDir) {
    packageDir_ = packageDir;
    listing_ = walks_.ListPackageFiles(packageDir);
    byLowerPath_.clear();
    stale_ = false;
}

FoundFiles ListingPackageSearch::Find(const FileSearch& search, const SearchObservers& observers) {
    Refresh();
    return walks_.SearchListedFiles(listing_, search, observers);
}

void ListingPackageSearch::FileChanged(const std::string& lowerPath) {
    // A stale listing is rebuilt as a whole before its next use, so patching it would be wasted
    // work.
    if (stale_) {
        return;
    }
    const std::string_view lowerDir(lowerPath.data(), lowerPath.rfind('\\') + 1);
    auto inDirectory = [lowerDir](const ListedFile& file) {
        return DirectoryOf(file.lowerPath, file.lowerName) == lowerDir;
    };
    // A directory's files lie together in the listing, in enumeration order.
    const auto first = std::find_if(listing_.begin(), listing_.end(), inDirectory);
    if (first == listing_.end()) {
        return;
    }
    const auto last = std::find_if_not(first, listing_.end(), inDirectory);
    const std::string& spelled = first->spelledPath;
    // Read before the erase, because first and spelled still point into the listing.
    std::vector<ListedFile> files =
        walks_.ListDirectoryFiles(std::string(DirectoryOf(first->walkPath, first->lowerName)),
                                  spelled.substr(0, spelled.rfind('\\') + 1));
    const auto at = listing_.erase(first, last);
    listing_.insert(at, std::make_move_iterator(files.begin()),
                    std::make_move_iterator(files.end()));
    // The index holds positions, which the erase and insert may have shifted.
    byLowerPath_.clear();
}

void ListingPackageSearch::TreeChanged() {
    stale_ = true;
}

std::uint64_t ListingPackageSearch::FileLength(const std::string& lowerPath) {
    Refresh();
    if (byLowerPath_.empty()) {
        for (std::size_t i = 0; i < listing_.size(); ++i) {
            byLowerPath_.emplace(listing_[i].lowerPath, i);
        }
    }
    const auto found = byLowerPath_.find(lowerPath);
    return found != byLowerPath_.end() ? listing_[found->second].length
                                       : fileSystem_.FileLength(lowerPath);
}

void ListingPackageSearch::Refresh() {
    if (stale_) {
        Begin(packageDir_);
    }
}

} // namespace store
