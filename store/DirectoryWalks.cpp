/*
 * Runs its recursive searches through one routine, Enter, which each public walk steers by filling
 * in a Walk and then reads its results from. Files met on the way are either put on a plain list
 * or examined at once against the search; SearchListedFiles applies the same examination to such a
 * list without touching the directories again. Two spellings of each directory travel down
 * together: one builds the results, the other is used for disk access. A directory that can't be
 * read is skipped and the walk continues.
 */
#include "store/DirectoryWalks.h"

#include "platform/Case.h"
#include "platform/FileError.h"
#include "store/SearchMatch.h"

#include <algorithm>
#include <set>
#include <vector>

namespace store {

namespace {

// Sub-directories of one directory that a walk enters; later ones are never walked.
constexpr std::size_t kMaxEnteredSubdirectories = 1000;

// How many paths a result keeps under a limit of the settings: none when it is below zero.
std::size_t Limit(int setting) {
    // Without the clamp, a setting of -1 would convert to the largest size_t and lift the limit.
    return static_cast<std::size_t>(std::max(setting, 0));
}

} // namespace

// Settings, results and visited directories of one call, passed by reference through the whole
// recursion so that limits and the visited set apply to the entire tree. A fresh one is needed per
// call, or directories seen earlier would be skipped.
struct DirectoryWalks::Walk {
    bool collectFiles = false;
    FileSearch search;
    SearchObservers observers;
    FoundFiles found;
    std::size_t fileLimit = 0;

    bool collectDirectories = false;
    FoundDirectories directories;
    std::size_t directoryLimit = 0;
    bool topLevelOnly = false;
    bool enterLinks = true;
    bool hiddenToo = false;

    // Set when the walk only lists the files it meets.
    std::vector<ListedFile>* listing = nullptr;

    std::set<platform::DirectoryId> entered;
};

DirectoryWalks::DirectoryWalks(platform::FileSystem& fileSystem, const StoreState& state,
                               ConfigReaders& readers, ui::EventPump& pump)
    : fileSystem_(fileSystem), state_(state), readers_(readers), pump_(pump) {}

FoundFiles DirectoryWalks::FindPackageFiles(const std::string& dir, const FileSearch& search,
                                            const SearchObservers& observers) {
    Walk walk;
    walk.collectFiles = true;
    walk.search = search;
    walk.observers = observers.For(search);
    walk.fileLimit = Limit(state_.gMaxFiles);
    Enter(dir, dir, walk);
    // A member of a local is not moved implicitly on return; without std::move the paths would be
    // copied.
    return std::move(walk.found);
}

FoundDirectories DirectoryWalks::ListSubdirectories(const std::string& dir, bool topLevelOnly) {
    Walk walk;
    walk.collectDirectories = true;
    walk.directoryLimit = Limit(state_.gDirMax);
    walk.topLevelOnly = topLevelOnly;
    Enter(dir, dir, walk);
    return std::move(walk.directories);
}

TreeContents DirectoryWalks::ListTreeForRemoval(const std::string& dir, bool hiddenToo) {
    Walk walk;
    walk.collectFiles = true;
    walk.collectDirectories = true;
    // A removal deletes what is listed here, so following a link would expose files outside the
    // tree. The link itself is still listed as a directory.
    walk.enterLinks = false;
    walk.hiddenToo = hiddenToo;
    walk.fileLimit = Limit(state_.gMaxFiles);
    walk.directoryLimit = Limit(state_.gDirMax);
    Enter(dir, dir, walk);
    return {std::move(walk.directories), std::move(walk.found)};
}

std::vector<ListedFile> DirectoryWalks::ListPackageFiles(const std::string& dir) {
    std::vector<ListedFile> files;
    Walk walk;
    walk.collectFiles = true;
    // Files going to a listing bypass ExamineFile and its limit, so the file limit does not cut
    // this list short.
    walk.listing = &files;
    Enter(dir, dir, walk);
    return files;
}

std::vector<ListedFile> DirectoryWalks::ListDirectoryFiles(const std::string& dir,
                                                           const std::string& spelledDir) {
    std::vector<ListedFile> files;
    std::vector<platform::DirEntry> entries;
    try {
        entries = fileSystem_.ListDirectory(spelledDir);
    } catch (const platform::FileError&) {
        // An unreadable directory gives an empty list, the same as one without files.
        return files;
    }
    const std::string lowerDir = platform::LowerCase(dir);
    for (const platform::DirEntry& entry : entries) {
        if (!entry.isDirectory) {
            std::string name = platform::LowerCase(entry.name);
            files.push_back(
                {dir + name, lowerDir + name, name, spelledDir + entry.name, entry.size});
        }
    }
    return files;
}

FoundFiles DirectoryWalks::SearchListedFiles(std::span<const ListedFile> files,
                                             const FileSearch& search,
                                             const SearchObservers& observers) {
    Walk walk;
    walk.search = search;
    walk.observers = observers.For(search);
    walk.fileLimit = Limit(state_.gMaxFiles);
    const ui::EventPump::BusyScope busy(pump_);
    for (const ListedFile& file : files) {
        pump_.KeepWindowLive();
        ExamineFile(file, walk);
    }
    return std::move(walk.found);
}

void DirectoryWalks::Enter(const std::string& dir, const std::string& spelledDir, Walk& walk) {
    const ui::EventPump::BusyScope busy(pump_);
    pump_.KeepWindowLive();
    std::vector<platform::DirEntry> entries;
    try {
        // Recorded before listing, so a link leading back to a directory already entered ends here
        // instead of recursing forever. A failing identity lookup skips the directory as well.
        if (!walk.entered.insert(fileSystem_.DirectoryIdentity(spelledDir)).second) {
            return;
        }
        entries = fileSystem_.ListDirectory(spelledDir, walk.hiddenToo);
    } catch (const platform::FileError&) {
        return;
    }
    const std::string lowerDir = walk.collectFiles ? platform::LowerCase(dir) : std::string();
    // Collected first and entered after the loop, which puts a directory's own files ahead of
    // those further down.
    std::vector<std::pair<std::string, std::string>> subdirectories;
    for (const platform::DirEntry& entry : entries) {
        pump_.KeepWindowLive();
        if (!entry.isDirectory) {
            if (walk.collectFiles) {
                std::string name = platform::LowerCase(entry.name);
                ListedFile file{dir + name, lowerDir + name, name, spelledDir + entry.name,
                                entry.size};
                if (walk.listing != nullptr) {
                    walk.listing->push_back(std::move(file));
                } else {
                    ExamineFile(file, walk);
                }
            }
            continue;
        }
        // Comes before the checks below, so links that are not entered and sub-directories past
        // the 1000th are still listed. Parents precede their children, which lets EmptyDirTree
        // delete in reverse order.
        if (walk.collectDirectories) {
            walk.directories.Add(dir + entry.name, walk.directoryLimit);
        }
        if (walk.topLevelOnly || (entry.isLink && !walk.enterLinks) ||
            subdirectories.size() == kMaxEnteredSubdirectories) {
            continue;
        }
        // A file search walks lower-cased paths; a listing keeps the names as enumerated.
        const std::string name =
            walk.collectDirectories ? entry.name : platform::LowerCase(entry.name);
        // The trailing separator is required: Enter appends entry names directly to both paths.
        subdirectories.emplace_back(dir + name + '\\', spelledDir + entry.name + '\\');
    }
    for (const auto& [subdirectory, spelledSubdirectory] : subdirectories) {
        Enter(subdirectory, spelledSubdirectory, walk);
    }
}

// FileMet sees each file, matching or not. FileMatched runs only when matches are watched and the
// file has passed both the name match and the extension rules; a false answer from it drops the
// file.
void DirectoryWalks::ExamineFile(const ListedFile& file, Walk& walk) {
    walk.observers.FileMet(file);
    const FileSearch& search = walk.search;
    // Most files fail the plain match, so it comes first.
    if (!MatchesSearch(file.lowerName, search.pattern, search.mode) ||
        !PassesExtensionRules(file, search) ||
        (walk.observers.WatchMatches() && !walk.observers.FileMatched(file, search))) {
        return;
    }
    walk.found.Add(file.lowerPath, walk.fileLimit);
}

bool DirectoryWalks::PassesExtensionRules(const ListedFile& file, const FileSearch& search) {
    if (search.mode != kByExtension) {
        return true;
    }
    if (search.pattern == "bmp") {
        // With the flag false, a panel bitmap compares true == false and is left out, so searches
        // with either flag split the bitmaps without overlap.
        return readers_.IsPanelBitmap(file.lowerName) == search.bmpPanelFlag;
    }
    // The aircraft's own text files are left to their own modes.
    return !IsAircraftTextFile(file.lowerName);
}

} // namespace store
