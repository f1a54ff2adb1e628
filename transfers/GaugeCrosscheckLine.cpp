/*
 * Picks the gauge name out of one panel.cfg line, in lower case so that callers can compare it
 * with lower-case file paths.
 */
#include "transfers/GaugeCrosscheckLine.h"

#include "platform/Case.h"

namespace transfers {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

} // namespace

std::optional<std::string> GaugeLineName(std::string_view lineBytes) {
    const std::string line = platform::LowerCase(Trimmed(lineBytes));
    const auto equals = line.find('=');
    if (!line.starts_with("gauge") || equals == std::string::npos) {
        return std::nullopt;
    }
    std::string_view name = std::string_view(line).substr(equals + 1);
    const auto bang = name.find('!');
    // "gauge00=Cessna!Altimeter, 1,2" gives "cessna", and "gauge01=Clock, 5,5" gives "clock". With
    // neither "!" nor "," the find returns npos and the whole rest is kept.
    name = name.substr(0, bang != std::string_view::npos ? bang : name.find(','));
    return std::string(Trimmed(name));
}

} // namespace transfers
