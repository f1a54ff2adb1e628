#pragma once

#include <string>
#include <string_view>

namespace platform {

// Unicode simple upper case, as NTFS compares names: every comparison, lookup and sort.
std::string FoldCase(std::string_view text);
// Unicode simple lower case, wherever the program lower-cases a name or a line.
std::string LowerCase(std::string_view text);
// Equal ignoring case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// FoldCase ordinal order, equal keys by their full text: the one collation of sorted lists.
bool CollateLess(std::string_view a, std::string_view b);

} // namespace platform
