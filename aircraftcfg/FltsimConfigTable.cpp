/*
 * Parses the lines of an aircraft.cfg into a table of configurations and produces the lines for
 * its rewrites. The section name stored in a table row is what ReduceToConfig later compares with
 * the headers, so it must be passed on unaltered. The functions share the same tests for headers
 * and folder keys, keep no state between calls and leave their input unchanged; JoinCfgLines turns
 * the result into file bytes.
 */
#include "aircraftcfg/FltsimConfigTable.h"

#include "platform/Case.h"
#include "store/CfgKeyRule.h"

#include <array>
#include <optional>
#include <string_view>

namespace aircraftcfg {

namespace {

constexpr std::string_view kSectionStart = "[fltsim.";
constexpr std::string_view kTitleKey = "title";
constexpr std::array<std::string_view, 4> kFolderKeys = {"model", "panel", "sound", "texture"};

// The line's start after blanks and tabs, lower-cased, begins with the text.
bool BeginsWith(std::string_view line, std::string_view start) {
    // Only the line's start is lower-cased, so the text compared with must itself be lower case.
    return platform::LowerCase(store::WithoutLeadingCfgBlanks(line).substr(0, start.size())) ==
           start;
}

bool OpensSection(std::string_view line) {
    return BeginsWith(line, kSectionStart) && line.find(']') != std::string_view::npos;
}

std::string SectionName(std::string_view line) {
    line = store::WithoutLeadingCfgBlanks(line);
    // Expects a line that OpensSection accepted. In "[fltsim.0]" the bracket stands at index 9, so
    // eight characters from index 1 give "fltsim.0".
    return std::string(line.substr(1, line.find(']') - 1));
}

struct FolderKeyValue {
    std::string_view key;
    std::string_view value; // untrimmed
};

// The folder key the line holds, and its value.
std::optional<FolderKeyValue> FolderKey(std::string_view line) {
    for (std::string_view key : kFolderKeys) {
        if (const auto value = store::CfgKeyValue(line, key)) {
            return FolderKeyValue{key, *value};
        }
    }
    return std::nullopt;
}

std::string* FolderColumn(FltsimConfig& config, std::string_view key) {
    if (key == "model") {
        return &config.model;
    }
    if (key == "panel") {
        return &config.panel;
    }
    if (key == "sound") {
        return &config.sound;
    }
    // Any key not tested above lands here, so a key added to kFolderKeys needs its own branch.
    return &config.texture;
}

// A folder key as the rewrites write it: the key alone.
std::string BareKey(std::string_view key) {
    return std::string(key) + "=";
}

} // namespace

std::vector<FltsimConfig> BuildFltsimConfigTable(std::span<const std::string> lines) {
    std::vector<FltsimConfig> table;
    bool rowOpen = false;
    for (const std::string& line : lines) {
        if (OpensSection(line)) {
            table.push_back({SectionName(line), {}, {}, {}, {}, {}});
            rowOpen = true;
            continue;
        }
        if (!rowOpen) {
            continue;
        }
        if (const auto title = store::CfgKeyValue(line, kTitleKey)) {
            const std::string_view trimmed = store::TrimCfgValue(*title);
            if (trimmed.empty()) {
                // The whole row goes, including values already read for it. With rowOpen false, a
                // later title in the same section cannot bring it back.
                table.pop_back();
                rowOpen = false;
            } else {
                // A repeated title overwrites the earlier one.
                table.back().title = trimmed;
            }
        } else if (const auto folder = FolderKey(line)) {
            *FolderColumn(table.back(), folder->key) = store::TrimCfgValue(folder->value);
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
    // Starts true so that lines ahead of the first configuration survive.
    bool keep = true;
    for (const std::string& line : lines) {
        if (OpensSection(line)) {
            // The name is compared as written, so "FLTSIM.0" does not match "fltsim.0".
            keep = SectionName(line) == chosenSection;
        } else if (!keep && BeginsWith(line, "[") && line.find(']') != std::string::npos &&
                   platform::LowerCase(line).find("fltsim") == std::string::npos) {
            // A header such as "[General]" ends the dropped stretch. One that mentions fltsim in
            // some other form does not.
            keep = true;
        }
        if (!keep) {
            continue;
        }
        if (BeginsWith(line, kSectionStart)) {
            kept.emplace_back("[fltsim.0]");
        } else if (const auto folder = FolderKey(line)) {
            kept.push_back(BareKey(folder->key));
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
        const auto folder = FolderKey(line);
        // Sections play no part here; a folder key is bared wherever it stands.
        written.push_back(folder ? BareKey(folder->key) : line);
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
