#pragma once

#include "archives/ArchiveBindings.h"
#include "benchmarks/StillPump.h"
#include "benchmarks/StowholdView.h"
#include "store/PackageStore.h"
#include "tests/support/NeutralServices.h"
#include "tests/support/TempDrive.h"

#include <optional>
#include <string>

namespace benchmarks {

// Answers the file dialog with chosen; any other question is a fault.
class ChoosingPrompter : public testsupport::RefusingPrompter {
public:
    std::string chosen;
    std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&,
                                              const std::string&, const std::string&) override {
        return chosen;
    }
};

// A temporary drive with one session's archive bindings and package store over it.
struct ArchivesWorld {
    testsupport::TempDrive drive;
    ChoosingPrompter prompter;
    StillPump pump;
    StowholdView mainWindow;
    testsupport::NoPackageDisplay display;
    testsupport::EveryPictureAccepted pictures;
    testsupport::NoConfigReduction reduction;
    archives::ArchiveBindings bindings{drive.Fs(), prompter, pump};
    store::PackageStore packages{
        {drive.Fs(), prompter, mainWindow, display, bindings.Files(), pictures, reduction, pump}};
};

} // namespace benchmarks
