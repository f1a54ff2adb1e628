#pragma once

#include "store/DirectoryWalks.h"

#include <cstdint>
#include <string>

namespace store {

// The file searches of one package load, all on the same package directory; each finds
// what FindPackageFiles on that directory finds, with the same work of the observers.
class PackageSearch {
public:
    virtual ~PackageSearch() = default;

    // A load of packageDir (ending "\") begins.
    virtual void Begin(const std::string& packageDir) = 0;
    virtual FoundFiles Find(const FileSearch& search, const SearchObservers& observers) = 0;
    // The load deleted or renamed the file (its lower-case path before the change).
    virtual void FileChanged(const std::string& lowerPath) = 0;
    // Something outside the load may have changed anything in the package.
    virtual void TreeChanged() = 0;
    // The length of a file of the package, given by its lower-case path; throws
    // platform::FileError when it can't be read.
    virtual std::uint64_t FileLength(const std::string& lowerPath) = 0;
};

} // namespace store
