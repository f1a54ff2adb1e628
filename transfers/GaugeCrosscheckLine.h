#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace transfers {

// The gauge a panel.cfg line names, lower case: the text after the first "=" of a line whose
// key begins with "gauge", cut before the first "!" or, without one, before the first ",",
// then trimmed. Nothing when the line is no gauge line; empty when it names no gauge.
// Blanks are spaces and tabs, as the simulator reads them.
std::optional<std::string> GaugeLineName(std::string_view lineBytes);

} // namespace transfers
