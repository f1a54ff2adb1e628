#pragma once

#include "store/FileSearch.h"

#include <string_view>

namespace store {

// Whether a lower-case file name is what a search in mode looks for; in kByExtension
// mode by the extension rules ("af" and "cf" with any one character before them, "tx"
// without .txt and .txr).
bool MatchesSearch(std::string_view lowerName, std::string_view pattern, SearchMode mode);

// The aircraft's own text files (checklists, keys, notes, references), which the
// extension search leaves to their own modes.
bool IsAircraftTextFile(std::string_view lowerName);

} // namespace store
