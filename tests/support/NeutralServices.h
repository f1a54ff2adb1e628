#pragma once

#include "store/CompressionTest.h"
#include "store/ConfigReaders.h"
#include "store/ConfigReduction.h"
#include "store/PictureTest.h"
#include "transfers/CompressedFileRestore.h"

#include <string>

namespace testsupport {

// Services with the neutral answer, for tests and benchmarks whose subject needs none of them.

// Reads nothing and knows no panel bitmap.
class NoConfigReaders : public store::ConfigReaders {
public:
    void ReadPanelCfg(const std::string&) override {}
    void ReadSoundCfg(const std::string&) override {}
    void ReadAircraftCfg(const std::string&) override {}
    bool IsPanelBitmap(const std::string&) override { return false; }
};

// Leaves every aircraft.cfg as it is.
class NoConfigReduction : public store::ConfigReduction {
public:
    void SelectAircraftConfig(const std::string&) override {}
    void WriteAircraftCfgDefaults(const std::string&) override {}
};

// No file is a ZIP archive (the unzip code 9).
class NothingCompressed : public store::CompressionTest {
public:
    int UnzipInPlaceTestOnly(const std::string&) override { return 9; }
};

class EveryPictureAccepted : public store::PictureTest {
public:
    bool LoadImageBoxPicture(const std::string&) override { return true; }
};

class NothingToRestore : public transfers::CompressedFileRestore {
public:
    void Restore(const std::string&) override {}
};

} // namespace testsupport
