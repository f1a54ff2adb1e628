#pragma once

#include <string>

namespace settings {

// text without its leading and trailing blanks.
std::string TrimBlanks(const std::string& text);

} // namespace settings
