#pragma once

#include "platform/FileSystem.h"
#include "transfers/ConfigFileWalk.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace transfers {

// The files of one name that a walk found, with the lines the reference searches look at. A
// file is read the first time a search asks about it, and only once.
class ConfigFileIndex {
public:
    // capacity: how many found files the searches read (the shared result list's size);
    // files found beyond it are counted but never read.
    ConfigFileIndex(platform::FileSystem& fileSystem, const ConfigFileWalk& walk,
                    const std::string& fileName, int capacity);

    // The lower-cased full paths of all files found, also those beyond the capacity.
    const std::vector<std::string>& Found() const { return found_; }
    // How many of them the searches read.
    std::size_t Readable() const;
    // False when a directory could not be listed, a sub-directory was left out or a file lay
    // beyond the capacity.
    bool WalkComplete() const { return treeComplete_ && found_.size() <= capacity_; }
    // The directory (lower case, ending in "\") was removed: its files leave the index.
    void Forget(const std::string& lowerDir);

    // Whether file i (0-based, below Readable()) has a line that contains "gauge" and key,
    // both ignoring case.
    bool HasGaugeHit(std::size_t i, const std::string& lowerKey);
    // Whether file i has a line that ends, but for blanks and tabs, with needle right after
    // "\" or after "=" and blanks or tabs, ignoring case: alias=my plane\panel and
    // alias<TAB>= my plane\panel<TAB> are hits for my plane\panel, alias=learjet\panel is
    // none for jet\panel.
    bool HasAliasHit(std::size_t i, const std::string& lowerNeedle);
    // False when file i could not be read (it then has no hits).
    bool WasRead(std::size_t i);

private:
    struct FileLines {
        bool readable = false;
        std::vector<std::string> gaugeLines; // lower case, lines that contain "gauge"
        std::vector<std::string> aliasLines; // lower case, trailing blanks and tabs removed
    };

    const FileLines& Lines(std::size_t i);

    platform::FileSystem& fileSystem_;
    std::size_t capacity_;
    std::vector<std::string> found_;
    std::vector<std::optional<FileLines>> lines_;
    bool treeComplete_;
};

} // namespace transfers
