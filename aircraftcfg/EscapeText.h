#pragma once

#include <string>

namespace aircraftcfg {

// The one-line form of the free text of description= and performance=, in place; also
// returns the result. decode false escapes: each line break (CR LF, CR or LF) becomes "\n",
// each tab "\t", each ";" "\s" and each "/" "\/". decode true undoes it: "\n" becomes CR LF,
// then "\t" a tab, "\s" ";" and "\/" "/", each replaced until none is left.
std::string EscapeText(std::string& text, bool decode);

} // namespace aircraftcfg
