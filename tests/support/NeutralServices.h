#pragma once

#include "store/CompressionTest.h"
#include "store/ConfigReaders.h"
#include "store/ConfigReduction.h"
#include "store/PackageDisplay.h"
#include "store/PictureTest.h"
#include "ui/Prompter.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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
    store::ReductionOutcome SelectAircraftConfig(const std::string&) override { return {}; }
    store::ReductionOutcome WriteAircraftCfgDefaults(const std::string&) override { return {}; }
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

// Shows nothing of the loaded package; a test double that keeps something overrides that call.
class NoPackageDisplay : public store::PackageDisplay {
public:
    void ClearComponentList(int) override {}
    void AddComponentListItem(int, const std::string&) override {}
    int ComponentListCount(int) override { return 0; }
    void SetComponentTabEnabled(int, bool) override {}
    void ShowImageBoxPicture(const ui::Picture&) override {}
    void ShowPlaceholderPicture() override {}
    void SetImageBoxToolTip(const std::string&) override {}
    void SetPictureButtonEnabled(store::PictureButton, bool) override {}
    void SetLabelCaption(store::PackageLabel, const std::string&) override {}
    void SetWindowCaption(const std::string&) override {}
    void SetToolbarButtonEnabled(const std::string&, bool) override {}
};

// For benchmarks, which must ask the user nothing: any question is a fault.
class RefusingPrompter : public ui::Prompter {
public:
    ui::MsgAnswer MsgBox(const std::string& text, ui::MsgButtons, ui::MsgIcon) override {
        throw std::logic_error("unexpected message: " + text);
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, bool) override {
        throw std::logic_error("unexpected input box");
    }
    std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&,
                                              const std::string&, const std::string&) override {
        throw std::logic_error("unexpected file dialog");
    }
};

} // namespace testsupport
