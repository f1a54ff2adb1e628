/*
 * Builds the sentences shown when the settings file cannot be read or written, joining the path
 * with the error's own description for the caller's message box.
 */
#include "settings/SettingsMessages.h"

namespace settings {

std::string SettingsReadFailedMessage(const std::string& path, const platform::FileError& error) {
    return "Stowhold Manager could not read its settings from the file " + path + ": " +
           error.Description() + ".  The default settings are used.";
}

std::string SettingsSaveFailedMessage(const std::string& path, const platform::FileError& error) {
    return "Stowhold Manager could not save its settings to the file " + path + ": " +
           error.Description() + ".";
}

} // namespace settings
