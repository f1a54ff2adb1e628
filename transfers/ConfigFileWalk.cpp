/*
 * Walks a directory tree once, in the constructor, and keeps the paths of the wanted files in
 * found_ under their lower-case names, so later queries touch no disk. Enter lists one directory,
 * records its matching files, then recurses into its sub-directories. A directory that raises a
 * FileError clears complete_, and the walk goes on with the rest.
 */
#include "transfers/ConfigFileWalk.h"

#include "platform/Case.h"
#include "platform/FileError.h"

namespace transfers {

namespace {

constexpr std::size_t kMaxEnteredSubdirectories = 1000;

} // namespace

ConfigFileWalk::ConfigFileWalk(platform::FileSystem& fileSystem, ui::EventPump& pump,
                               const std::string& dir, const std::vector<std::string>& fileNames)
    : fileSystem_(fileSystem), pump_(pump), fileNames_(fileNames) {
    for (const std::string& name : fileNames_) {
        // An empty entry per name lets Covers and Found answer for names of which no file turns
        // up.
        found_[name];
    }
    if (fileSystem_.IsDirectory(dir)) {
        std::set<platform::DirectoryId> entered;
        Enter(dir, entered);
    }
}

void ConfigFileWalk::Enter(const std::string& dir, std::set<platform::DirectoryId>& entered) {
    pump_.KeepWindowLive();
    std::vector<platform::DirEntry> entries;
    try {
        // Recorded before the recursion, so a link back to a parent directory ends here instead of
        // looping.
        if (!entered.insert(fileSystem_.DirectoryIdentity(dir)).second) {
            return;
        }
        entries = fileSystem_.ListDirectoriesAndNamedFiles(dir, fileNames_);
    } catch (const platform::FileError&) {
        complete_ = false;
        return;
    }
    // dir has to end in "\", since names are appended to it directly.
    const std::string lowerDir = platform::LowerCase(dir);
    std::vector<std::string> subdirectories;
    for (const platform::DirEntry& entry : entries) {
        if (!entry.isDirectory) {
            const std::string name = platform::LowerCase(entry.name);
            if (const auto it = found_.find(name); it != found_.end()) {
                it->second.push_back(lowerDir + name);
            }
        } else if (subdirectories.size() == kMaxEnteredSubdirectories) {
            complete_ = false;
        } else {
            subdirectories.push_back(dir + entry.name + '\\');
        }
    }
    for (const std::string& subdirectory : subdirectories) {
        Enter(subdirectory, entered);
    }
}

void ConfigFileWalk::Forget(const std::string& lowerDir) {
    for (auto& [name, paths] : found_) {
        std::erase_if(paths, [&](const std::string& path) { return path.starts_with(lowerDir); });
    }
}

} // namespace transfers
