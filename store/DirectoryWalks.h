#pragma once

#include "platform/FileSystem.h"
#include "store/ConfigReaders.h"
#include "store/DirectoryListing.h"
#include "store/FileSearch.h"
#include "store/SearchObservers.h"
#include "store/StoreState.h"
#include "ui/EventPump.h"

#include <span>
#include <string>
#include <vector>

namespace store {

// The recursive searches every subsystem uses to see what lies on disk. A directory's
// entries are all read before any of its sub-directories is entered, at most 1000
// sub-directories of one directory are entered, and each real directory is entered once
// however many links lead to it. Nothing that fails is reported: the walk goes on. A walk
// keeps the window live at each entry, with the busy flag set.
class DirectoryWalks {
public:
    // readers tell panel bitmaps from the others; state gives the file limit gMaxFiles and
    // the directory limit gDirMax.
    DirectoryWalks(platform::FileSystem& fileSystem, const StoreState& state,
                   ConfigReaders& readers, ui::EventPump& pump);

    // The files below dir (ending "\") that match search, the files of a directory before
    // those of its sub-directories; observers do their work on the files met and matched.
    FoundFiles FindPackageFiles(const std::string& dir, const FileSearch& search,
                                const SearchObservers& observers = {});

    // The sub-directories of dir (ending "\"), all those of one directory before any of them
    // is entered; the whole tree unless topLevelOnly.
    FoundDirectories ListSubdirectories(const std::string& dir, bool topLevelOnly);

    // Exactly what ListSubdirectories(dir, false) and FindPackageFiles(dir, {"", kAllFiles})
    // would find, in one walk that lists a directory link as an entry and never enters it:
    // what a removal may touch. Hidden and system entries are listed too when hiddenToo is
    // set.
    TreeContents ListTreeForRemoval(const std::string& dir, bool hiddenToo);

    // Every file below dir in the order FindPackageFiles meets them, without examining any.
    std::vector<ListedFile> ListPackageFiles(const std::string& dir);
    // The files of dir alone (ending "\"; as the walk spells it and as it was enumerated),
    // in enumeration order.
    std::vector<ListedFile> ListDirectoryFiles(const std::string& dir,
                                               const std::string& spelledDir);
    // FindPackageFiles over files listed before, in their order.
    FoundFiles SearchListedFiles(std::span<const ListedFile> files, const FileSearch& search,
                                 const SearchObservers& observers);

private:
    struct Walk;
    // dir as the walk spells it; spelledDir the same directory as enumerated.
    void Enter(const std::string& dir, const std::string& spelledDir, Walk& walk);
    void ExamineFile(const ListedFile& file, Walk& walk);
    // For a file that matches search by MatchesSearch: the bitmap split and the aircraft's
    // own text files of kByExtension mode.
    bool PassesExtensionRules(const ListedFile& file, const FileSearch& search);

    platform::FileSystem& fileSystem_;
    const StoreState& state_;
    ConfigReaders& readers_;
    ui::EventPump& pump_;
};

} // namespace store
