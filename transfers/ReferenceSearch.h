#pragma once

#include "store/FileSearch.h"
#include "transfers/ConfigFileIndex.h"
#include "transfers/TransferServices.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace transfers {

struct ReferenceResult {
    // At least one file had a hit.
    bool found = false;
    // Every file that could hold a hit was looked at: no directory or file that could not be
    // read, no limit reached. A hit is certain either way.
    bool complete = true;
    // The files of the name searched for below the directory, in walk order: those up to the
    // file limit, which the search reads, and the count of those past it.
    store::FoundFiles files;
};

// Which aircraft use a package's panel or sound through an alias, and whether any panel
// uses a gauge. Each search walks dir for the files named fileName and reads them up to
// their first hit. Inside a batch, the walk and each file's read are made once for all the
// batch's searches of the same directory and file name.
class ReferenceSearch {
public:
    explicit ReferenceSearch(TransferServices services);

    // needle: in gauge-lines-only mode a gauge key, found anywhere in a line that contains
    // "gauge"; otherwise an alias target (package name + "\panel" or "\sound"), found at the
    // end of a line after "=" or "\". listHits: every file with a hit is listed in the list
    // window; otherwise the search stops at the first hit.
    bool FindReferencesInFiles(const std::string& dir, const std::string& fileName,
                               const std::string& needle, bool listHits, bool gaugeLinesOnly) {
        return FindReferences(dir, fileName, needle, listHits, gaugeLinesOnly).found;
    }
    ReferenceResult FindReferences(const std::string& dir, const std::string& fileName,
                                   const std::string& needle, bool listHits, bool gaugeLinesOnly);

    // The aircraft below dir whose kind.cfg (kind "panel" or "sound") names the package's
    // panel or sound through an alias, under its name or with blanks as "_", listed in one
    // list. True when one was found, and also when not every such file could be read: the
    // package may then be used, which is said.
    bool FindAliasUsers(const std::string& dir, const std::string& kind,
                        const std::string& packageName);

    // Open while a group of searches runs on files that do not change meanwhile; batches may
    // nest, the outermost one ends the sharing. fileNames (lower case): names that one walk of
    // a directory finds together, for searches of either name.
    class Batch {
    public:
        explicit Batch(ReferenceSearch& search, const std::vector<std::string>& fileNames = {})
            : search_(search) {
            ++search_.batchDepth_;
            search_.batchNames_.insert(fileNames.begin(), fileNames.end());
        }
        ~Batch() {
            if (--search_.batchDepth_ == 0) {
                search_.batchIndexes_.clear();
                search_.batchWalks_.clear();
                search_.batchNames_.clear();
            }
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ReferenceSearch& search_;
    };

    // Inside a batch: the directory (ending in "\") was removed, and its files leave what the
    // batch found.
    void ForgetRemovedDirectory(const std::string& dir);

private:
    using HitTest = std::function<bool(ConfigFileIndex& index, std::size_t file)>;

    ReferenceResult Search(const std::string& dir, const std::string& fileName, bool listHits,
                           const HitTest& hit);
    std::shared_ptr<ConfigFileIndex> IndexFor(const std::string& dir, const std::string& fileName);
    // The list line of a file with a hit: its aircraft or package, marked when installed.
    std::string ListLine(const std::string& lowerPath, const std::string& dir);

    TransferServices s_;
    int batchDepth_ = 0;
    std::set<std::string> batchNames_;
    std::map<std::string, std::shared_ptr<ConfigFileWalk>> batchWalks_; // by directory
    std::map<std::pair<std::string, std::string>, std::shared_ptr<ConfigFileIndex>> batchIndexes_;
};

} // namespace transfers
