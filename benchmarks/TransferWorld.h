#pragma once

#include "archives/ArchiveBindings.h"
#include "benchmarks/RepaintGapPump.h"
#include "benchmarks/StowholdView.h"
#include "store/PackageStore.h"
#include "tests/support/NeutralServices.h"
#include "tests/support/TempDrive.h"
#include "transfers/CompressedFileRestore.h"
#include "transfers/PackageTransfers.h"
#include "transfers/ReferenceReport.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace benchmarks {

class MainForm : public ui::Form {
public:
    MainForm() : Form("frmStowhold", ui::BorderStyle::Sizable, {9000, 6000}) {}
    ui::ProgressBar prbProgress{*this, "prbProgress", {7320, 120, 1335, 255}};
};

// Every .bmp and .gau file a copy installs is restored where it is stored compressed, as in
// the program.
class ArchivesRestore : public transfers::CompressedFileRestore {
public:
    explicit ArchivesRestore(archives::FileCompression& files) : files_(files) {}
    bool Restore(const std::string& path) override { return files_.RestoreInPlace(path); }

private:
    archives::FileCompression& files_;
};

// For searches that must not list anything: a list shown fails.
class NoReferenceList : public transfers::ReferenceReport {
public:
    void ShowReferenceList(const std::string& caption, const std::vector<std::string>&) override {
        throw std::logic_error("unexpected reference list: " + caption);
    }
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
    RepaintGapPump pump;
    store::PackageStore packages{
        {drive.Fs(), prompter, mainWindow, display, compressionTest, pictureTest, reduction, pump}};
    MainForm mainForm;
    archives::ArchiveBindings archives{drive.Fs(), prompter, pump};
    ArchivesRestore restore{archives.Files()};
    NoReferenceList report;
    transfers::PackageTransfers transfers{
        {drive.Fs(), prompter, packages, mainForm.prbProgress, restore, report, pump}};
};

} // namespace benchmarks
