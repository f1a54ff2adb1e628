#pragma once

#include "platform/FileSystem.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace aircraftcfg {

// The air-traffic and selection keys of the information editor, in the order its block
// writes them: the configuration's keys first, then those of [General] from kAtcType on.
enum InformationKey : std::size_t {
    kAtcId,
    kAtcAirline,
    kAtcFlightNumber,
    kAtcHeavy,
    kUiManufacturer,
    kUiType,
    kUiVariation,
    kDescription,
    kAtcType,
    kAtcModel,
    kEditable,
    kPerformance,
    kInformationKeyCount
};

inline constexpr std::array<std::string_view, kInformationKeyCount> kInformationKeyNames = {
    "atc_id",          "atc_airline", "atc_flight_number", "atc_heavy",
    "ui_manufacturer", "ui_type",     "ui_variation",      "description",
    "atc_type",        "atc_model",   "editable",          "performance"};

// What the editor finds in an aircraft.cfg: the value bytes after the "=" of each key's last
// line, untrimmed, or nothing; and whether any atc_heavy= or editable= line is checked.
struct InformationValues {
    std::array<std::optional<std::string>, kInformationKeyCount> values;
    bool atcHeavy = false;
    bool editable = false;
};

// The lines of an aircraft.cfg as the configuration readers hold them: leading blanks
// removed, leading empty lines dropped; but all of them.
std::vector<std::string> PreparedCfgLines(std::span<const platform::LineRecord> records);

// A check box value: "1", followed only by blanks or a ";" comment.
bool IsCheckedValue(std::string_view value);

// The keys as the simulator reads them, from the lines the editor rewrites: those of the
// first configuration section and of the [General] sections.
InformationValues ReadInformationValues(std::span<const std::string> lines);

// The lines with the editor's keys replaced by block, whose entries are the value bytes to
// write after each key ("" leaves the key out). In the first configuration section and in
// [General], every line that holds one of the keys goes, with the empty lines after it up
// to the next section; the other sections keep theirs. The configuration's keys end the
// first configuration section (or the file, when it has none), followed by an empty line;
// the [General] keys and an empty line follow the file's first [General] header, or, when
// the file has none, a header of their own after the configuration's keys.
std::vector<std::string>
RewriteInformationLines(std::span<const std::string> lines,
                        const std::array<std::string, kInformationKeyCount>& block);

} // namespace aircraftcfg
