/*
 * Reads the information keys of an aircraft.cfg and writes them back as fresh blocks. Reading and
 * rewriting both follow the headers with SectionWalk, so they agree on which sections are edited:
 * the first configuration and [General]. The rewrite is a single pass that drops old key lines and
 * inserts the new ones at fixed places, with flags to ensure that each block is written once. Both
 * expect one line per entry without its line end, as PreparedCfgLines supplies them.
 */
#include "aircraftcfg/InformationLines.h"

#include "platform/Case.h"
#include "store/CfgKeyRule.h"

namespace aircraftcfg {

namespace {

enum class Section { None, FirstConfiguration, General, Other };

// Follows the section headers of a file line by line. A header is a line that begins with
// "["; the first one holding "fltsim" opens the first configuration section.
struct SectionWalk {
    bool configurationSeen = false;
    Section current = Section::None;

    // True when line is a header; current is then the section it opens.
    bool Enter(std::string_view line) {
        const std::string_view text = store::WithoutLeadingCfgBlanks(line);
        if (text.empty() || text.front() != '[') {
            return false;
        }
        const std::string lower = platform::LowerCase(text);
        if (lower.find("fltsim") != std::string::npos) {
            // After "[fltsim.0]", a following "[fltsim.1]" counts as Other, and its keys are
            // neither read nor replaced.
            current = configurationSeen ? Section::Other : Section::FirstConfiguration;
            configurationSeen = true;
        } else if (lower.starts_with("[general]")) {
            // Text after the bracket is allowed, as in "[General] ; note", but blanks inside the
            // brackets make it another section.
            current = Section::General;
        } else {
            current = Section::Other;
        }
        return true;
    }

    bool InEditedSection() const {
        return current == Section::FirstConfiguration || current == Section::General;
    }
};

bool IsComment(std::string_view text) {
    return text.starts_with(";") || text.starts_with("//");
}

// A line the editor replaces: one of its keys as the simulator reads it, or a comment that
// holds one of them.
bool HoldsInformationKey(std::string_view line) {
    const std::string_view text = store::WithoutLeadingCfgBlanks(line);
    // Stays empty for an ordinary line, which limits the substring search below to comments. Thus
    // "; atc_id=N1" is replaced, while "; see atc_id" stays.
    const std::string lower = IsComment(text) ? platform::LowerCase(text) : std::string();
    for (std::string_view key : kInformationKeyNames) {
        if (store::CfgKeyValue(text, key)) {
            return true;
        }
        if (!lower.empty() && lower.find(std::string(key) + "=") != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool HasGeneralSection(std::span<const std::string> lines) {
    SectionWalk walk;
    for (const std::string& line : lines) {
        if (walk.Enter(line) && walk.current == Section::General) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> PreparedCfgLines(std::span<const platform::LineRecord> records) {
    std::vector<std::string> lines;
    lines.reserve(records.size());
    for (const platform::LineRecord& record : records) {
        const std::string_view line = store::WithoutLeadingSpaces(record.bytes);
        // Once a line has been kept, later empty ones are kept too.
        if (!line.empty() || !lines.empty()) {
            lines.emplace_back(line);
        }
    }
    return lines;
}

bool IsCheckedValue(std::string_view value) {
    // The value "1 ; heavy" is cut to "1 " and trimmed to "1", so it is checked; "10" is not.
    return store::TrimCfgValue(value.substr(0, value.find(';'))) == "1";
}

InformationValues ReadInformationValues(std::span<const std::string> lines) {
    InformationValues found;
    SectionWalk walk;
    for (const std::string& line : lines) {
        if (walk.Enter(line) || !walk.InEditedSection()) {
            continue;
        }
        for (std::size_t key = 0; key < kInformationKeyCount; ++key) {
            const auto value = store::CfgKeyValue(line, kInformationKeyNames[key]);
            if (!value) {
                continue;
            }
            found.values[key] = std::string(*value);
            // The flags are never reset, unlike the values. With atc_heavy=1 followed by
            // atc_heavy=0, the stored value is "0" and atcHeavy remains true.
            if (key == kAtcHeavy && IsCheckedValue(*value)) {
                found.atcHeavy = true;
            } else if (key == kEditable && IsCheckedValue(*value)) {
                found.editable = true;
            }
        }
    }
    return found;
}

std::vector<std::string>
RewriteInformationLines(std::span<const std::string> lines,
                        const std::array<std::string, kInformationKeyCount>& block) {
    std::vector<std::string> out;
    out.reserve(lines.size() + kInformationKeyCount + 4);
    const auto writeKeys = [&](std::size_t from, std::size_t to) {
        // The range excludes its end. The empty line after it is written even when every entry was
        // left out.
        for (std::size_t key = from; key < to; ++key) {
            if (!block[key].empty()) {
                out.push_back(std::string(kInformationKeyNames[key]) + "=" + block[key]);
            }
        }
        out.emplace_back();
    };
    // Has to be known in advance, because the configuration's keys may be written before the pass
    // reaches a later [General].
    const bool fileHasGeneral = HasGeneralSection(lines);
    bool configurationKeysWritten = false;
    bool generalKeysWritten = false;
    const auto writeConfigurationKeys = [&] {
        writeKeys(kAtcId, kAtcType);
        if (!fileHasGeneral) {
            out.emplace_back("[General]");
            writeKeys(kAtcType, kInformationKeyCount);
        }
        configurationKeysWritten = true;
    };

    SectionWalk walk;
    bool skippingEmptyLines = false;
    for (const std::string& line : lines) {
        // Taken before Enter, which sets the flag on the first configuration header. Read
        // afterwards, it would put the keys ahead of that header instead of at the end of its
        // section.
        const bool afterConfigurationHeader = walk.configurationSeen;
        if (walk.Enter(line)) {
            skippingEmptyLines = false;
            if (afterConfigurationHeader && !configurationKeysWritten) {
                writeConfigurationKeys();
            }
            out.push_back(line);
            // A second [General] section gets no block, though its old key lines are still
            // removed.
            if (walk.current == Section::General && !generalKeysWritten) {
                writeKeys(kAtcType, kInformationKeyCount);
                generalKeysWritten = true;
                // The block has just ended with an empty line, so those that follow in the file
                // would only add to the gap.
                skippingEmptyLines = true;
            }
            continue;
        }
        if (line.empty()) {
            if (!skippingEmptyLines) {
                out.push_back(line);
            }
            continue;
        }
        if (walk.InEditedSection() && HoldsInformationKey(line)) {
            // The flag outlasts kept lines and is cleared only by the next header.
            skippingEmptyLines = true;
            continue;
        }
        out.push_back(line);
    }
    // Reached when no header followed the first configuration, or when the file has no
    // configuration at all.
    if (!configurationKeysWritten) {
        writeConfigurationKeys();
    }
    return out;
}

} // namespace aircraftcfg
