/*
 * Reads the settings file into the state, the store limits and the main window. ReadSettings sets
 * defaults, then hands each decoded line to ReadLine, which splits it at the first "=" and sends
 * it to the profile table or to the single settings. Lines are independent and applied in file
 * order, so a repeated key ends with its last usable value. Unknown keys and unreadable numbers
 * are passed over and leave the earlier value standing. The profile index is stored as found;
 * NormalizeProfiles has to run before it is used as a row.
 */
#include "platform/Encoding.h"
#include "platform/FileError.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsMessages.h"
#include "settings/SettingsNumbers.h"
#include "store/PathHelpers.h"

#include <algorithm>
#include <optional>

namespace settings {

namespace {

// The match is exact, including case; the caller has already cut off the row digit and "=".
std::optional<ProfileColumn> ProfileColumnOf(const std::string& keyWord) {
    if (keyWord == kKeyProfileName) {
        return kProfileName;
    }
    if (keyWord == kKeyStagingDir) {
        return kProfileStagingDir;
    }
    if (keyWord == kKeyStowholdDir) {
        return kProfileStowholdDir;
    }
    if (keyWord == kKeyMSFSDir) {
        return kProfileMSFSDir;
    }
    if (keyWord == kKeyFirstPackage) {
        return kProfileFirstPackage;
    }
    return std::nullopt;
}

// -500 becomes -60, while -70 itself stays. There is no upper bound, so a position beyond the
// right or bottom edge passes unchanged.
float OnScreenPosition(float position) {
    return position < static_cast<float>(kOffScreenLimit)
               ? static_cast<float>(kOffScreenReplacement)
               : position;
}

// With a screen of 12000 twips, 15000 becomes 11900 and 12000 stays.
float WithinScreen(float size, int screenSize) {
    return size > static_cast<float>(screenSize) ? static_cast<float>(screenSize - kOversizeMargin)
                                                 : size;
}

} // namespace

SettingsFile::SettingsFile(platform::FileSystem& fileSystem, ui::Prompter& prompter,
                           SettingsState& state, store::Locations& locations,
                           store::StoreState& storeState, MainWindowGeometry& mainWindow,
                           const platform::Screen& screen)
    : fileSystem_(fileSystem), prompter_(prompter), state_(state), locations_(locations),
      storeState_(storeState), mainWindow_(mainWindow), screen_(screen) {}

std::string SettingsFile::Path() const {
    return state_.gSettingsDir + kSettingsFileName;
}

// Resets the limits, the profiles and the index. The remaining settings, such as the list window's
// size, keep what the state already holds.
void SettingsFile::SetDefaults() {
    storeState_.gDirMax = store::kDefaultDirMax;
    storeState_.gMaxFiles = store::kDefaultMaxFiles;
    state_.gLocationProfiles = {};
    state_.gCurrentProfile = 0;
}

bool SettingsFile::ReadSettings() {
    SetDefaults();
    const std::string path = Path();
    if (!fileSystem_.Exists(path)) {
        return false;
    }
    std::vector<platform::LineRecord> lines;
    try {
        lines = fileSystem_.ReadLines(path);
    } catch (const platform::FileError& error) {
        prompter_.MsgBox(SettingsReadFailedMessage(path, error), ui::MsgButtons::OK,
                         ui::MsgIcon::Exclamation);
        // True means that the file exists, not that it was read; the defaults set above remain in
        // force.
        return true;
    }
    for (const platform::LineRecord& line : lines) {
        ReadLine(platform::DecodeText(line.bytes));
    }
    return true;
}

void SettingsFile::ReadLine(const std::string& line) {
    // The first "=" separates key and value, so a value may itself contain "=".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
        return;
    }
    if (line.starts_with("ALT")) {
        ReadProfileLine(line, equals);
    } else {
        ReadSettingLine(line.substr(0, equals + 1), line.substr(equals + 1));
    }
}

// The one character before "=" is the row; the key word is what comes before it.
void SettingsFile::ReadProfileLine(const std::string& line, std::size_t equals) {
    // The index is valid because the line starts with "ALT", which puts "=" at position 3 or
    // later. "ALTSTAGINGDIR3=D:\Work" gives row 3 and the word "ALTSTAGINGDIR"; "ALTLOCATION12="
    // leaves "ALTLOCATION1", which matches no column, so the line is dropped.
    const char rowDigit = line[equals - 1];
    if (rowDigit < '0' || rowDigit > '9') {
        return;
    }
    const std::optional<ProfileColumn> column = ProfileColumnOf(line.substr(0, equals - 1));
    if (!column) {
        return;
    }
    const std::string value = line.substr(equals + 1);
    const bool isDirectory = *column == kProfileStagingDir || *column == kProfileStowholdDir ||
                             *column == kProfileMSFSDir;
    state_.Cell(rowDigit - '0', *column) = isDirectory ? store::AddTrailingBackslash(value) : value;
}

void SettingsFile::ReadSettingLine(const std::string& key, const std::string& value) {
    if (key == kKeyLocationAsk) {
        // Any value other than exactly "YES" turns the flag off.
        state_.gAskForLocations = value == kLocationAskYes;
    } else if (key == kKeyLocationLastZip) {
        state_.gLastZipDir = value;
    } else if (key == kKeyMainTop || key == kKeyMainLeft) {
        if (const std::optional<float> position = ParseSingle(value)) {
            if (key == kKeyMainTop) {
                mainWindow_.SetTop(OnScreenPosition(*position));
            } else {
                mainWindow_.SetLeft(OnScreenPosition(*position));
            }
        }
    } else if (key == kKeyMainHeight) {
        if (const std::optional<float> height = ParseSingle(value)) {
            // Shrinking comes before the sign test, so a zero or negative size, whether from the
            // file or from the subtraction, never reaches the window.
            const float applied = WithinScreen(*height, screen_.HeightTwips());
            if (applied > 0) {
                mainWindow_.SetHeight(applied);
            }
        }
    } else if (key == kKeyMainWidth) {
        if (const std::optional<float> width = ParseSingle(value)) {
            const float applied = WithinScreen(*width, screen_.WidthTwips());
            if (applied > 0) {
                mainWindow_.SetWidth(applied);
            }
        }
    } else if (const std::optional<int> number = ParseWholeNumber(value)) {
        // The remaining keys all hold integers, so the number is parsed once, before the key is
        // known. An unknown key falls through without effect.
        if (key == kKeyLocationLast) {
            state_.gCurrentProfile = *number;
        } else if (key == kKeyListTop) {
            state_.gListTop = *number < kOffScreenLimit ? kOffScreenReplacement : *number;
        } else if (key == kKeyListLeft) {
            state_.gListLeft = *number < kOffScreenLimit ? kOffScreenReplacement : *number;
        } else if (key == kKeyListHeight && *number > 0) {
            state_.gListHeight = *number;
        } else if (key == kKeyListWidth && *number > 0) {
            state_.gListWidth = *number;
        } else if (key == kKeyDirMax && *number > store::kDefaultDirMax) {
            // A limit from the file can raise the default but not lower it, and stops at the
            // ceiling: a DIRMAX of 60000 above the default is stored as 50000.
            storeState_.gDirMax = std::min(*number, kDirMaxCeiling);
        } else if (key == kKeyFileMax && *number > store::kDefaultMaxFiles) {
            storeState_.gMaxFiles = std::min(*number, kMaxFilesCeiling);
        }
    }
}

} // namespace settings
