#include "transfers/ConfigFileIndex.h"

#include "platform/Case.h"
#include "platform/FileError.h"

#include <algorithm>

namespace transfers {

namespace {

constexpr std::size_t kMaxEnteredSubdirectories = 1000;

bool CanHoldAlias(std::string_view line) {
    return line.find_first_of("=\\") != line.npos;
}

} // namespace

ConfigFileIndex::ConfigFileIndex(platform::FileSystem& fileSystem, const std::string& dir,
                                 const std::string& fileName, int capacity)
    : fileSystem_(fileSystem), fileName_(fileName),
      capacity_(static_cast<std::size_t>(std::max(capacity, 0))) {
    if (fileSystem_.IsDirectory(dir)) {
        std::set<platform::DirectoryId> entered;
        Enter(dir, entered);
    }
    if (found_.size() > capacity_) {
        walkComplete_ = false;
    }
    lines_.resize(Readable());
}

std::size_t ConfigFileIndex::Readable() const {
    return std::min(found_.size(), capacity_);
}

void ConfigFileIndex::Enter(const std::string& dir, std::set<platform::DirectoryId>& entered) {
    std::vector<platform::DirEntry> entries;
    try {
        if (!entered.insert(fileSystem_.DirectoryIdentity(dir)).second) {
            return;
        }
        entries = fileSystem_.ListDirectory(dir);
    } catch (const platform::FileError&) {
        walkComplete_ = false;
        return;
    }
    const std::string lowerDir = platform::LowerCase(dir);
    std::vector<std::string> subdirectories;
    for (const platform::DirEntry& entry : entries) {
        const std::string name = platform::LowerCase(entry.name);
        if (!entry.isDirectory) {
            if (name == fileName_) {
                found_.push_back(lowerDir + name);
            }
        } else if (subdirectories.size() == kMaxEnteredSubdirectories) {
            walkComplete_ = false;
        } else {
            subdirectories.push_back(dir + name + '\\');
        }
    }
    for (const std::string& subdirectory : subdirectories) {
        Enter(subdirectory, entered);
    }
}

const ConfigFileIndex::FileLines& ConfigFileIndex::Lines(std::size_t i) {
    std::optional<FileLines>& slot = lines_.at(i);
    if (slot) {
        return *slot;
    }
    slot.emplace();
    std::vector<platform::LineRecord> records;
    try {
        records = fileSystem_.ReadLines(found_[i]);
    } catch (const platform::FileError&) {
        return *slot;
    }
    slot->readable = true;
    for (const platform::LineRecord& record : records) {
        std::string line = platform::LowerCase(record.bytes);
        if (line.find("gauge") != line.npos) {
            slot->gaugeLines.push_back(line);
        }
        if (CanHoldAlias(line)) {
            line.erase(line.find_last_not_of(" \t") + 1);
            slot->aliasLines.push_back(std::move(line));
        }
    }
    return *slot;
}

bool ConfigFileIndex::WasRead(std::size_t i) {
    return Lines(i).readable;
}

bool ConfigFileIndex::HasGaugeHit(std::size_t i, const std::string& lowerKey) {
    const auto& lines = Lines(i).gaugeLines;
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(lowerKey) != line.npos; });
}

bool ConfigFileIndex::HasAliasHit(std::size_t i, const std::string& lowerNeedle) {
    const auto& lines = Lines(i).aliasLines;
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        if (line.size() <= lowerNeedle.size() || !line.ends_with(lowerNeedle)) {
            return false;
        }
        std::size_t before = line.size() - lowerNeedle.size();
        if (line[before - 1] == '\\') {
            return true;
        }
        while (before > 0 && (line[before - 1] == ' ' || line[before - 1] == '\t')) {
            --before;
        }
        return before > 0 && line[before - 1] == '=';
    });
}

} // namespace transfers
