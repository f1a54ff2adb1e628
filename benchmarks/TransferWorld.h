#pragma once

#include "benchmarks/StowholdView.h"
#include "store/PackageStore.h"
#include "tests/support/NeutralServices.h"
#include "tests/support/TempDrive.h"
#include "transfers/PackageTransfers.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace benchmarks {

class MainForm : public ui::Form {
public:
    MainForm() : Form("frmStowhold", ui::BorderStyle::Sizable, {9000, 6000}) {}
    ui::ProgressBar prbProgress{*this, "prbProgress", {7320, 120, 1335, 255}};
};

// A temporary drive with one session's store and transfers over it, and neutral services.
struct TransferWorld {
    testsupport::TempDrive drive;
    testsupport::RefusingPrompter prompter;
    StowholdView mainWindow;
    testsupport::NoPackageDisplay display;
    testsupport::NothingCompressed compressionTest;
    testsupport::EveryPictureAccepted pictureTest;
    testsupport::NoConfigReduction reduction;
    store::PackageStore packages{
        {drive.Fs(), prompter, mainWindow, display, compressionTest, pictureTest, reduction}};
    MainForm mainForm;
    testsupport::NothingToRestore restore;
    testsupport::NoReferenceList report;
    transfers::PackageTransfers transfers{
        {drive.Fs(), prompter, packages, mainForm.prbProgress, restore, report}};
};

} // namespace benchmarks
