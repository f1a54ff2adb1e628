/*
 * Reads cfg files line by line into the shared ReaderState. Panel and sound lines are lower-cased
 * before matching, while aircraft.cfg lines keep their spelling and lose only leading spaces.
 * ReadPanelCfg stores bitmap references as path endings, which IsPanelBitmap later compares whole
 * with a name, so its answer depends on the panel files read before. IsWavInSoundCfg keeps nothing
 * and reads sound.cfg again at each call.
 */
#include "store/PackageConfigReaders.h"

#include "platform/Case.h"
#include "platform/FileError.h"
#include "store/CfgKeyRule.h"
#include "store/PathHelpers.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace store {

namespace {

constexpr std::string_view kAliasKey = "alias";
constexpr std::string_view kTitleKey = "title";
// Without a closing bracket this is a prefix: "[fltsim.1]" and "[fltsim.12]" both match it.
constexpr std::string_view kFirstExtraConfigKey = "[fltsim.1";
constexpr std::string_view kBitmapExtension = ".bmp";
constexpr std::string_view kWaveExtension = ".wav";

// The section header stands at the start of the line, after blanks or tabs, in any case.
bool BeginsWithHeader(std::string_view line, std::string_view header) {
    // Only the line is lower-cased, so header must be passed in lower case.
    line = WithoutLeadingCfgBlanks(line);
    return line.size() >= header.size() &&
           platform::LowerCase(line.substr(0, header.size())) == header;
}

bool IsNamed(const std::string& path, std::string_view name) {
    return platform::LowerCase(GetLastPathPart(path, false)) == name;
}

// Every trailing path form of the line's first bitmap reference: the text after each "="
// or "\" before ".bmp", nearest first.
std::vector<std::string> BitmapReferences(std::string_view lowerLine) {
    // For "file=..\panel\main.bmp" the backward scan gives "main.bmp", then "panel\main.bmp", then
    // "..\panel\main.bmp". Text after ".bmp" is left out, and a line without ".bmp" gives an empty
    // list.
    std::vector<std::string> references;
    const auto extension = lowerLine.find(kBitmapExtension);
    if (extension == std::string_view::npos) {
        return references;
    }
    const auto end = extension + kBitmapExtension.size();
    for (auto p = extension; p-- > 0;) {
        if (lowerLine[p] == '=' || lowerLine[p] == '\\') {
            references.emplace_back(TrimCfgValue(lowerLine.substr(p + 1, end - (p + 1))));
        }
    }
    return references;
}

} // namespace

PackageConfigReaders::PackageConfigReaders(platform::FileSystem& fileSystem, ReaderState& state)
    : fileSystem_(fileSystem), state_(state) {}

void PackageConfigReaders::ReadPanelCfg(const std::string& cfgPath) {
    // Any name other than oldpanel.cfg counts as panel.cfg. For oldpanel.cfg the alias found
    // earlier stays as it is.
    const bool isPanelCfg = !IsNamed(cfgPath, "oldpanel.cfg");
    if (isPanelCfg) {
        state_.gPanelAlias.clear();
    }
    // Numbering restarts with each file, so a second file writes over the first entries of the one
    // before.
    int nextBitmap = 1;
    for (const platform::LineRecord& record : fileSystem_.ReadLines(cfgPath)) {
        const std::string line = platform::LowerCase(record.bytes);
        // An alias= line with an empty value leaves the alias empty, so a later alias= line can
        // still fill it.
        if (isPanelCfg && state_.gPanelAlias.empty()) {
            if (const auto alias = CfgKeyValue(line, kAliasKey)) {
                state_.gPanelAlias = *alias;
            }
        }
        for (std::string& reference : BitmapReferences(line)) {
            state_.gPanelBitmaps.Set(nextBitmap, std::move(reference));
            ++nextBitmap;
        }
    }
}

void PackageConfigReaders::ReadSoundCfg(const std::string& cfgPath) {
    if (IsNamed(cfgPath, "oldsound.cfg")) {
        return;
    }
    // Emptied first, so an unreadable file leaves no alias behind.
    state_.gSoundAlias.clear();
    state_.gSoundAlias = ReadAlias(cfgPath);
}

std::string PackageConfigReaders::ReadAlias(const std::string& cfgPath) {
    for (const platform::LineRecord& record : fileSystem_.ReadLines(cfgPath)) {
        const std::string line = platform::LowerCase(record.bytes);
        const auto alias = CfgKeyValue(line, kAliasKey);
        // An empty value doesn't end the search; the next alias= line gets its chance.
        if (alias && !alias->empty()) {
            return std::string(*alias);
        }
    }
    return {};
}

// Title, count and lines are reset before the file is read, so a failed read leaves nothing of the
// previous aircraft.
void PackageConfigReaders::ReadAircraftCfg(const std::string& cfgPath) {
    state_.gAircraftTitle.clear();
    state_.gCfgLineCount = 0;
    state_.gCfgLines.Reset(kMaxCfgLines);
    for (const platform::LineRecord& record : fileSystem_.ReadLines(cfgPath)) {
        const std::string_view line = WithoutLeadingSpaces(record.bytes);
        // Blank lines are dropped only before the first line with text. A file of "",
        // "[fltsim.0]", "", "title=X" gives three entries, the title being entry 3.
        if (line.empty() && state_.gCfgLineCount == 0) {
            continue;
        }
        ++state_.gCfgLineCount;
        state_.gCfgLines.Set(state_.gCfgLineCount, std::string(line));
        // A later title replaces an earlier one until a matching header sets kMultiTitle; from
        // then on no title line is looked at.
        if (state_.gAircraftTitle != kMultiTitle) {
            if (const auto title = CfgKeyValue(line, kTitleKey)) {
                state_.gAircraftTitle = TrimCfgValue(*title);
            }
        }
        if (BeginsWithHeader(line, kFirstExtraConfigKey)) {
            state_.gAircraftTitle = kMultiTitle;
        }
        // Checked after the line was stored and examined, so line kMaxCfgLines itself can still
        // set the title, while those after it can't.
        if (state_.gCfgLineCount == kMaxCfgLines) {
            return;
        }
    }
}

// The stored references are lower case and the comparison is exact, so name has to be lower case
// to match.
bool PackageConfigReaders::IsPanelBitmap(const std::string& name) {
    const auto bitmaps = state_.gPanelBitmaps.Filled();
    return std::find(bitmaps.begin(), bitmaps.end(), name) != bitmaps.end();
}

bool PackageConfigReaders::IsWavInSoundCfg(const std::string& wavName,
                                           std::span<const std::string> soundComponents) {
    const auto end = std::find_if(soundComponents.begin(), soundComponents.end(),
                                  [](const std::string& path) { return path.empty(); });
    const std::span<const std::string> sounds(soundComponents.begin(), end);
    if (sounds.size() < 2) {
        return false;
    }
    // The search for ".wav" is case-sensitive, so wavName is expected in lower case.
    const auto extension = wavName.find(kWaveExtension);
    if (extension == std::string::npos) {
        return false;
    }
    const std::string baseName = wavName.substr(0, extension);
    const auto soundCfg = std::find_if(sounds.begin(), sounds.end(), [](const std::string& path) {
        return IsNamed(path, "sound.cfg");
    });
    if (soundCfg == sounds.end()) {
        return false;
    }
    try {
        const auto lines = fileSystem_.ReadLines(*soundCfg);
        // This is a plain substring test: for "engine1.wav" the base name "engine1" is also found
        // in a line that mentions "engine12".
        return std::any_of(lines.begin(), lines.end(), [&](const platform::LineRecord& record) {
            return platform::LowerCase(record.bytes).find(baseName) != std::string::npos;
        });
    } catch (const platform::FileError&) {
        return false;
    }
}

} // namespace store
