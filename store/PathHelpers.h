#pragma once

#include <string>

namespace store {

// An empty path stays empty; any other path ends in "\" afterwards.
std::string AddTrailingBackslash(const std::string& path);

// The part after the last "\" before the final character, so a trailing "\" stays in it:
// c:\a\b\file.bmp -> file.bmp, c:\a\b\ -> b\. With bTwoLevels the last two parts:
// b\file.bmp, a\b\. A path without such a "\" is returned whole.
std::string GetLastPathPart(const std::string& path, bool bTwoLevels);

std::string SpacesToUnderscores(std::string s);
std::string UnderscoresToSpaces(std::string s);

// CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9, in any case: Windows cannot hold a
// directory of such a name.
bool IsWindowsDeviceName(const std::string& name);

} // namespace store
