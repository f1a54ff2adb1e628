#include "store/PackageConfigReaders.h"

#include "platform/Case.h"
#include "platform/FileError.h"
#include "store/PathHelpers.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace store {

namespace {

constexpr std::string_view kAliasKey = "alias=";
constexpr std::string_view kTitleKey = "title=";
constexpr std::string_view kFirstExtraConfigKey = "[fltsim.1";
constexpr std::string_view kBitmapExtension = ".bmp";
constexpr std::string_view kWaveExtension = ".wav";

// Only spaces count as blanks; a tab stays.
std::string_view WithoutLeadingBlanks(std::string_view line) {
    const auto first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

std::string_view TrimBlanks(std::string_view text) {
    text = WithoutLeadingBlanks(text);
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// A lower-case line after line preparation.
std::string PreparedLowerLine(std::string_view bytes) {
    return std::string(WithoutLeadingBlanks(platform::LowerCase(bytes)));
}

// The key stands at the start of the line in any case. Only the key's own bytes are
// lower-cased, so a match means they are ASCII and the value starts right after them.
bool BeginsWithKey(std::string_view line, std::string_view key) {
    return line.size() >= key.size() && platform::LowerCase(line.substr(0, key.size())) == key;
}

bool IsNamed(const std::string& path, std::string_view name) {
    return platform::LowerCase(GetLastPathPart(path, false)) == name;
}

// Every trailing path form of the line's first bitmap reference: the text after each "="
// or "\" before ".bmp", nearest first.
std::vector<std::string> BitmapReferences(std::string_view lowerLine) {
    std::vector<std::string> references;
    const auto extension = lowerLine.find(kBitmapExtension);
    if (extension == std::string_view::npos) {
        return references;
    }
    const auto end = extension + kBitmapExtension.size();
    for (auto p = extension; p-- > 0;) {
        if (lowerLine[p] == '=' || lowerLine[p] == '\\') {
            references.emplace_back(TrimBlanks(lowerLine.substr(p + 1, end - (p + 1))));
        }
    }
    return references;
}

} // namespace

PackageConfigReaders::PackageConfigReaders(platform::FileSystem& fileSystem, ReaderState& state)
    : fileSystem_(fileSystem), state_(state) {}

void PackageConfigReaders::ReadPanelCfg(const std::string& cfgPath) {
    const bool isPanelCfg = !IsNamed(cfgPath, "oldpanel.cfg");
    if (isPanelCfg) {
        state_.gPanelAlias.clear();
    }
    int nextBitmap = 1;
    for (const platform::LineRecord& record : fileSystem_.ReadLines(cfgPath)) {
        const std::string line = PreparedLowerLine(record.bytes);
        if (isPanelCfg && state_.gPanelAlias.empty() && line.starts_with(kAliasKey)) {
            state_.gPanelAlias = line.substr(kAliasKey.size());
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
        const std::string line = PreparedLowerLine(record.bytes);
        if (line.starts_with(kAliasKey) && line.size() > kAliasKey.size()) {
            return line.substr(kAliasKey.size());
        }
    }
    return {};
}

void PackageConfigReaders::ReadAircraftCfg(const std::string& cfgPath) {
    state_.gAircraftTitle.clear();
    state_.gCfgLineCount = 0;
    state_.gCfgLines.Reset(kMaxCfgLines);
    for (const platform::LineRecord& record : fileSystem_.ReadLines(cfgPath)) {
        const std::string_view line = WithoutLeadingBlanks(record.bytes);
        if (line.empty() && state_.gCfgLineCount == 0) {
            continue;
        }
        ++state_.gCfgLineCount;
        state_.gCfgLines.Set(state_.gCfgLineCount, std::string(line));
        if (state_.gAircraftTitle != kMultiTitle && BeginsWithKey(line, kTitleKey)) {
            state_.gAircraftTitle = TrimBlanks(line.substr(kTitleKey.size()));
        }
        if (BeginsWithKey(line, kFirstExtraConfigKey)) {
            state_.gAircraftTitle = kMultiTitle;
        }
        if (state_.gCfgLineCount == kMaxCfgLines) {
            return;
        }
    }
}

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
        return std::any_of(lines.begin(), lines.end(), [&](const platform::LineRecord& record) {
            return platform::LowerCase(record.bytes).find(baseName) != std::string::npos;
        });
    } catch (const platform::FileError&) {
        return false;
    }
}

} // namespace store
