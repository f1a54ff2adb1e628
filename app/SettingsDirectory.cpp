/*
 * Picks the directory that holds the program's settings. HostSettingsDirectory tries the program's
 * own directory first and falls back to one below the home that UserConfigurationHome reads from
 * the environment, answering either a path or a text for the user.
 */
#include "app/SettingsDirectory.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace app {

namespace {

std::filesystem::path UserConfigurationHome() {
    // A relative XDG_CONFIG_HOME is passed over, as the XDG base directory rules ask; HOME decides
    // then.
    if (const char* home = std::getenv("XDG_CONFIG_HOME"); home != nullptr && *home == '/') {
        return home;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".config";
    }
    return {};
}

} // namespace

std::variant<std::filesystem::path, std::string>
HostSettingsDirectory(const std::filesystem::path& programDirectory) {
    if (::access(programDirectory.c_str(), W_OK) == 0) {
        return programDirectory;
    }
    const std::filesystem::path home = UserConfigurationHome();
    if (home.empty()) {
        return std::string("The program's directory cannot be written to, and neither "
                           "XDG_CONFIG_HOME nor HOME names a directory for its settings.");
    }
    const std::filesystem::path directory = home / "stowhold-manager";
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // create_directories gives no error for a directory that is already there, so access still has
    // to find it writable.
    if (error || ::access(directory.c_str(), W_OK) != 0) {
        return "The program's directory cannot be written to, and the directory for its "
               "settings, " +
               directory.string() + ", cannot be made or written to" +
               (error ? ": " + error.message() : std::string()) + ".";
    }
    return directory;
}

} // namespace app
