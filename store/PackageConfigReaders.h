#pragma once

#include "platform/FileSystem.h"
#include "store/ConfigReaders.h"
#include "store/ReaderState.h"

#include <span>
#include <string>

namespace store {

// Reads a package's panel.cfg, sound.cfg and aircraft.cfg into ReaderState as the file search
// finds them, and answers the two questions about them that copies and removals ask. The
// readers read whole files and write none; an unreadable file throws platform::FileError
// after the reader has emptied what it resets first.
class PackageConfigReaders : public ConfigReaders {
public:
    PackageConfigReaders(platform::FileSystem& fileSystem, ReaderState& state);

    // panel.cfg: gPanelAlias from its first alias= line. panel.cfg and oldpanel.cfg: their
    // bitmap references, written into gPanelBitmaps from entry 1 on.
    void ReadPanelCfg(const std::string& cfgPath) override;
    // sound.cfg: gSoundAlias from its first alias= line. oldsound.cfg changes nothing.
    void ReadSoundCfg(const std::string& cfgPath) override;
    // gAircraftTitle and the first kMaxCfgLines lines into gCfgLines.
    void ReadAircraftCfg(const std::string& cfgPath) override;
    bool IsPanelBitmap(const std::string& name) override;

    // Whether the package's first sound.cfg mentions the wave file's base name anywhere.
    // soundComponents: the Sound column of the component table from entry 1 on; its first
    // empty entry ends it. False when the column holds fewer than two files, when wavName
    // holds no ".wav", when there is no sound.cfg or when it can't be read.
    bool IsWavInSoundCfg(const std::string& wavName, std::span<const std::string> soundComponents);

private:
    // The first alias= value of the file's lines, lower case; empty when there is none.
    std::string ReadAlias(const std::string& cfgPath);

    platform::FileSystem& fileSystem_;
    ReaderState& state_;
};

} // namespace store
