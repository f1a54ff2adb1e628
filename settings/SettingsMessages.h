#pragma once

#include "platform/FileError.h"

#include <string>

namespace settings {

// "Stowhold Manager could not read its settings from the file <path>: <reason>.  ..."
std::string SettingsReadFailedMessage(const std::string& path, const platform::FileError& error);
// "Stowhold Manager could not save its settings to the file <path>: <reason>."
std::string SettingsSaveFailedMessage(const std::string& path, const platform::FileError& error);

} // namespace settings
