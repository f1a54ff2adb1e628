#pragma once

#include <string>

namespace store {

// What a reduction did to Staging.
struct ReductionOutcome {
    bool changed = false; // it rewrote the file or emptied folders
    bool failed = false;  // a change it tried failed; it has reported that
};

// The reduction of a Staging aircraft.cfg to one configuration, which a Staging load hands
// its aircraft.cfg to. Either may rewrite the file, delete folders of Staging and replace
// the loaded title.
class ConfigReduction {
public:
    virtual ~ConfigReduction() = default;

    // The aircraft.cfg holds several configurations.
    virtual ReductionOutcome SelectAircraftConfig(const std::string& cfgPath) = 0;
    // The aircraft.cfg holds one configuration with a title.
    virtual ReductionOutcome WriteAircraftCfgDefaults(const std::string& cfgPath) = 0;
};

} // namespace store
