#pragma once

#include <optional>
#include <string_view>

namespace store {

// Keys of the simulator's configuration files are read as the simulator reads them: leading
// blanks and tabs are skipped, the key matches in any letter case, and blanks or tabs may
// stand between the key and its "=" ("title<TAB>= Some Aircraft").

// The line as the configuration tools keep and rewrite it: leading spaces removed, a tab
// kept.
std::string_view WithoutLeadingSpaces(std::string_view line);

// The line without its leading blanks and tabs.
std::string_view WithoutLeadingCfgBlanks(std::string_view line);

// The value without leading and trailing blanks and tabs.
std::string_view TrimCfgValue(std::string_view value);

// Everything after the "=" when the line holds `key` (given without "="), untrimmed; nothing
// when the line holds another key or none. "atc_id" does not match "atc_id_color=".
std::optional<std::string_view> CfgKeyValue(std::string_view line, std::string_view key);

} // namespace store
