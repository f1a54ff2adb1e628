#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace app {

// The host directory for sx.ini and the LocationChange marker: the program's own directory
// when it may be written, else the user's, $XDG_CONFIG_HOME/stowhold-manager
// (~/.config/stowhold-manager without it), made when missing. A text saying what failed
// when neither can be had.
std::variant<std::filesystem::path, std::string>
HostSettingsDirectory(const std::filesystem::path& programDirectory);

} // namespace app
