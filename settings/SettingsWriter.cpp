/*
 * Composes the whole settings file in memory and replaces the one on disk with it. SaveSettings
 * refuses while a location is empty, otherwise it passes the text from SettingsText to the file
 * system and reports a failure. The text has to match what the reader accepts: key words, a
 * one-digit row and "=" directly before the value. Settings at their default are partly left out,
 * which the reader takes as the default again.
 */
#include "platform/FileError.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsMessages.h"
#include "settings/SettingsNumbers.h"
#include "settings/TrimBlanks.h"
#include "store/PathHelpers.h"

namespace settings {

namespace {

constexpr const char* kLineEnd = "\r\n";

void AppendLine(std::string& text, const std::string& key, const std::string& value) {
    text += key;
    text += value;
    text += kLineEnd;
}

// The reader takes one character as the row, so this form holds for rows 0 to 9; a larger
// kProfileCount would need a change on both sides.
void AppendProfileLine(std::string& text, const char* keyWord, int row, const std::string& value) {
    AppendLine(text, keyWord + std::to_string(row) + "=", TrimBlanks(value));
}

} // namespace

// A directory as the next start reads it back: with its trailing backslash.
std::string SettingsFile::DirectoryValue(int row, ProfileColumn column) const {
    return store::AddTrailingBackslash(TrimBlanks(state_.Cell(row, column)));
}

void SettingsFile::SaveSettings() {
    // The test looks at locations_, while the directories written come from the profile table, so
    // a change of location must have reached both before saving.
    if (locations_.gStowholdDir.empty() || locations_.gStagingDir.empty() ||
        locations_.gMSFSDir.empty()) {
        return;
    }
    const std::string path = Path();
    try {
        // The text is complete before ReplaceFile is entered, so nothing is composed while the
        // file is being replaced.
        fileSystem_.ReplaceFile(path, SettingsText());
    } catch (const platform::FileError& error) {
        prompter_.MsgBox(SettingsSaveFailedMessage(path, error), ui::MsgButtons::OK,
                         ui::MsgIcon::Exclamation);
    }
}

std::string SettingsFile::SettingsText() {
    std::string text;
    // Only what the next start keeps: a row whose name is blanks only would be free then and
    // is not written; the row in use is named as the next start would name it, and keeps
    // its directories.
    for (int row = 0; row < kProfileCount; ++row) {
        std::string name = TrimBlanks(state_.Cell(row, kProfileName));
        // The default name goes into the file, not into the table: the cell in memory stays blank.
        if (name.empty() && row == state_.gCurrentProfile) {
            name = kDefaultProfileName;
        }
        if (name.empty()) {
            continue;
        }
        AppendProfileLine(text, kKeyProfileName, row, name);
        AppendProfileLine(text, kKeyStagingDir, row, DirectoryValue(row, kProfileStagingDir));
        AppendProfileLine(text, kKeyStowholdDir, row, DirectoryValue(row, kProfileStowholdDir));
        AppendProfileLine(text, kKeyMSFSDir, row, DirectoryValue(row, kProfileMSFSDir));
        AppendProfileLine(text, kKeyFirstPackage, row, state_.Cell(row, kProfileFirstPackage));
    }
    // No line is written for false; the flag starts as false in the next run's state.
    if (state_.gAskForLocations) {
        AppendLine(text, kKeyLocationAsk, kLocationAskYes);
    }
    AppendLine(text, kKeyLocationLast, std::to_string(state_.gCurrentProfile));
    AppendLine(text, kKeyLocationLastZip, state_.gLastZipDir);
    // While minimized, neither the main window's nor the list window's geometry is written. As the
    // file is replaced whole, the next start then finds none of these keys.
    if (!mainWindow_.IsMinimized()) {
        AppendLine(text, kKeyMainTop, FormatSingle(mainWindow_.Top()));
        AppendLine(text, kKeyMainLeft, FormatSingle(mainWindow_.Left()));
        AppendLine(text, kKeyMainHeight, FormatSingle(mainWindow_.Height()));
        AppendLine(text, kKeyMainWidth, FormatSingle(mainWindow_.Width()));
        // This corrects the state as well as the text, which is why the method is not const. A
        // height of 999 becomes 4000, while 1000 is kept.
        if (state_.gListHeight < kListMinHeight) {
            state_.gListHeight = kListDefaultHeight;
        }
        if (state_.gListWidth < kListMinWidth) {
            state_.gListWidth = kListDefaultWidth;
        }
        AppendLine(text, kKeyListTop, std::to_string(state_.gListTop));
        AppendLine(text, kKeyListLeft, std::to_string(state_.gListLeft));
        AppendLine(text, kKeyListHeight, std::to_string(state_.gListHeight));
        AppendLine(text, kKeyListWidth, std::to_string(state_.gListWidth));
    }
    // The reader ignores limits that are not above the default, so writing them would have no
    // effect.
    if (storeState_.gDirMax > store::kDefaultDirMax) {
        AppendLine(text, kKeyDirMax, std::to_string(storeState_.gDirMax));
    }
    if (storeState_.gMaxFiles > store::kDefaultMaxFiles) {
        AppendLine(text, kKeyFileMax, std::to_string(storeState_.gMaxFiles));
    }
    return text;
}

} // namespace settings
