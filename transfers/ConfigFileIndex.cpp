/*
 * Answers whether files of one name mention a gauge or an alias, reading each file on first
 * demand. The constructor takes the paths from the walk; both searches and WasRead go through
 * Lines, which fills a file's slot once. found_ and lines_ run in parallel, lines_ covering only
 * the first Readable() paths. Search keys must arrive in lower case, as the stored lines are.
 */
#include "transfers/ConfigFileIndex.h"

#include "platform/Case.h"
#include "platform/FileError.h"

#include <algorithm>

namespace transfers {

namespace {

// HasAliasHit needs "=" or "\" before its needle, so other lines need not be kept.
bool CanHoldAlias(std::string_view line) {
    return line.find_first_of("=\\") != line.npos;
}

} // namespace

ConfigFileIndex::ConfigFileIndex(platform::FileSystem& fileSystem, const ConfigFileWalk& walk,
                                 const std::string& fileName, int capacity)
    : fileSystem_(fileSystem), capacity_(static_cast<std::size_t>(std::max(capacity, 0))),
      found_(walk.Found(fileName)), treeComplete_(walk.Complete()) {
    lines_.resize(Readable());
}

std::size_t ConfigFileIndex::Readable() const {
    return std::min(found_.size(), capacity_);
}

void ConfigFileIndex::Forget(const std::string& lowerDir) {
    // Grown to match found_ so that both compact together. With capacity 2 and three files,
    // removing the first moves the third, still unread, to index 1, where it becomes readable.
    // Indexes taken earlier no longer hold.
    lines_.resize(found_.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < found_.size(); ++i) {
        if (found_[i].starts_with(lowerDir)) {
            continue;
        }
        if (kept != i) {
            found_[kept] = std::move(found_[i]);
            lines_[kept] = std::move(lines_[i]);
        }
        ++kept;
    }
    found_.resize(kept);
    lines_.resize(Readable());
}

const ConfigFileIndex::FileLines& ConfigFileIndex::Lines(std::size_t i) {
    std::optional<FileLines>& slot = lines_.at(i);
    if (slot) {
        return *slot;
    }
    // Filled before reading, so a failed read is remembered and not tried again.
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
        // For "alias= b\panel" and "b\panel" before starts at 14 - 7 = 7, steps over the blank to
        // 6 and finds "=".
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
