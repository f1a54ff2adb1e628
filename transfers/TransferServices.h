#pragma once

#include "platform/FileSystem.h"
#include "store/PackageStore.h"
#include "transfers/CompressedFileRestore.h"
#include "transfers/ReferenceReport.h"
#include "ui/EventPump.h"
#include "ui/ProgressBar.h"
#include "ui/Prompter.h"

namespace transfers {

// What the package transfers work with; all must outlive them.
struct TransferServices {
    platform::FileSystem& fileSystem;
    ui::Prompter& prompter;
    store::PackageStore& packages;
    // The main window's progress bar: it belongs to whichever operation finds it hidden.
    ui::ProgressBar& prbProgress;
    CompressedFileRestore& compressedFiles;
    ReferenceReport& referenceList;
    // Paces the long loops so the window repaints; its busy flag holds off input meanwhile.
    ui::EventPump& pump;
};

} // namespace transfers
