#pragma once

#include <string>

namespace store {

// The readers of a package's panel.cfg, sound.cfg and aircraft.cfg, called by the file
// search as it finds them, and the panel bitmap test that splits .bmp files. A reader may
// throw platform::FileError; what it read until then stays, and the search goes on.
class ConfigReaders {
public:
    virtual ~ConfigReaders() = default;

    virtual void ReadPanelCfg(const std::string& cfgPath) = 0;
    virtual void ReadSoundCfg(const std::string& cfgPath) = 0;
    virtual void ReadAircraftCfg(const std::string& cfgPath) = 0;
    // name: a bare lower-case file name.
    virtual bool IsPanelBitmap(const std::string& name) = 0;
};

} // namespace store
