#include "aircraftcfg/FltsimConfigTable.h"

#include "platform/Case.h"

#include <array>
#include <optional>
#include <string_view>

namespace aircraftcfg {

namespace {

constexpr std::string_view kSectionStart = "[fltsim.";
constexpr std::string_view kTitleKey = "title=";
constexpr std::array<std::string_view, 4> kFolderKeys = {"model=", "panel=", "sound=", "texture="};

bool BeginsWith(std::string_view lower, std::string_view key) {
    return lower.substr(0, key.size()) == key;
}

bool OpensSection(std::string_view lower) {
    return BeginsWith(lower, kSectionStart) && lower.find(']') != std::string_view::npos;
}

std::string SectionName(const std::string& line) {
    return line.substr(1, line.find(']') - 1);
}

std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The folder key the line begins with, as written bare.
std::optional<std::string_view> FolderKey(std::string_view lower) {
    for (std::string_view key : kFolderKeys) {
        if (BeginsWith(lower, key)) {
            return key;
        }
    }
    return std::nullopt;
}

std::string* FolderColumn(FltsimConfig& config, std::string_view key) {
    if (key == "model=") {
        return &config.model;
    }
    if (key == "panel=") {
        return &config.panel;
    }
    if (key == "sound=") {
        return &config.sound;
    }
    return &config.texture;
}

} // namespace

std::vector<FltsimConfig> BuildFltsimConfigTable(std::span<const std::string> lines) {
    std::vector<FltsimConfig> table;
    bool rowOpen = false;
    for (const std::string& line : lines) {
        const std::string lower = platform::LowerCase(line);
        if (OpensSection(lower)) {
            table.push_back({SectionName(line), {}, {}, {}, {}, {}});
            rowOpen = true;
            continue;
        }
        if (!rowOpen) {
            continue;
        }
        if (BeginsWith(lower, kTitleKey)) {
            std::string title = TrimBlanks(std::string_view(line).substr(kTitleKey.size()));
            if (title.empty()) {
                table.pop_back();
                rowOpen = false;
            } else {
                table.back().title = std::move(title);
            }
        } else if (const auto key = FolderKey(lower)) {
            *FolderColumn(table.back(), *key) =
                TrimBlanks(std::string_view(line).substr(key->size()));
        }
    }
    return table;
}

std::string ConfigListItem(const FltsimConfig& config) {
    return config.title + "  (" + config.section + ")";
}

std::vector<std::string> ReduceToConfig(std::span<const std::string> lines,
                                        const std::string& chosenSection) {
    std::vector<std::string> kept;
    bool keep = true;
    for (const std::string& line : lines) {
        const std::string lower = platform::LowerCase(line);
        if (OpensSection(lower)) {
            keep = SectionName(line) == chosenSection;
        } else if (!keep && BeginsWith(lower, "[") && lower.find(']') != std::string::npos &&
                   lower.find("fltsim") == std::string::npos) {
            keep = true;
        }
        if (!keep) {
            continue;
        }
        if (BeginsWith(lower, kSectionStart)) {
            kept.emplace_back("[fltsim.0]");
        } else if (const auto key = FolderKey(lower)) {
            kept.emplace_back(*key);
        } else {
            kept.push_back(line);
        }
    }
    return kept;
}

std::vector<std::string> WithDefaultFolderKeys(std::span<const std::string> lines) {
    std::vector<std::string> written;
    written.reserve(lines.size());
    for (const std::string& line : lines) {
        const auto key = FolderKey(platform::LowerCase(line));
        written.push_back(key ? std::string(*key) : line);
    }
    return written;
}

std::string JoinCfgLines(std::span<const std::string> lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes.append(line).append("\r\n");
    }
    return bytes;
}

} // namespace aircraftcfg
