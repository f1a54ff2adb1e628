#pragma once

#include <string>

namespace store {

// The reduction of a Staging aircraft.cfg to one configuration, which a Staging load hands
// its aircraft.cfg to. Either may rewrite the file, delete folders of Staging and replace
// the loaded title; each answers whether it changed Staging.
class ConfigReduction {
public:
    virtual ~ConfigReduction() = default;

    // The aircraft.cfg holds several configurations.
    virtual bool SelectAircraftConfig(const std::string& cfgPath) = 0;
    // The aircraft.cfg holds one configuration with a title.
    virtual bool WriteAircraftCfgDefaults(const std::string& cfgPath) = 0;
};

} // namespace store
