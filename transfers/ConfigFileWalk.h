#pragma once

#include "platform/FileSystem.h"
#include "ui/EventPump.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace transfers {

// Every file of some names below a directory, found in one walk in the order of the package
// store's file search (a directory's files before its sub-directories, at most 1000
// sub-directories of one directory, each real directory once).
class ConfigFileWalk {
public:
    // fileNames: exact lower-case names. The walk keeps the window live at each directory.
    ConfigFileWalk(platform::FileSystem& fileSystem, ui::EventPump& pump, const std::string& dir,
                   const std::vector<std::string>& fileNames);

    bool Covers(const std::string& fileName) const { return found_.contains(fileName); }
    // The lower-cased full paths of the files of a covered name.
    const std::vector<std::string>& Found(const std::string& fileName) const {
        return found_.at(fileName);
    }
    // False when a directory could not be listed or a sub-directory was left out.
    bool Complete() const { return complete_; }
    // The directory (lower case, ending in "\") was removed: its files leave the walk.
    void Forget(const std::string& lowerDir);

private:
    void Enter(const std::string& dir, std::set<platform::DirectoryId>& entered);

    platform::FileSystem& fileSystem_;
    ui::EventPump& pump_;
    std::vector<std::string> fileNames_;
    std::map<std::string, std::vector<std::string>> found_;
    bool complete_ = true;
};

} // namespace transfers
