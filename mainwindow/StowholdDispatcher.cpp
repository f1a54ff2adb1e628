#include "mainwindow/CommandTexts.h"
#include "mainwindow/MainWindow.h"
#include "platform/FileError.h"
#include "store/CfgKeyRule.h"

#include <stdexcept>

namespace mainwindow {

namespace {

// Refusals that follow from the package's state carry the information icon.
void Inform(ui::Prompter& prompter, const std::string& text) {
    prompter.MsgBox(text, ui::MsgButtons::OK, ui::MsgIcon::Information);
}

void Plain(ui::Prompter& prompter, const std::string& text) {
    prompter.MsgBox(text, ui::MsgButtons::OK, ui::MsgIcon::None);
}

bool AskYes(ui::Prompter& prompter, const std::string& text) {
    return prompter.MsgBox(text, ui::MsgButtons::YesNo, ui::MsgIcon::None) == ui::MsgAnswer::Yes;
}

// An installed folder name that names exactly one directory below the aircraft directory.
bool IsSingleFolderName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("\\/:") == std::string::npos;
}

// The searches of one command share their walks while this lives.
class SharedSearches {
public:
    explicit SharedSearches(CommandOperations& operations) : operations_(operations) {
        operations_.BeginSharedSearches();
    }
    ~SharedSearches() { operations_.EndSharedSearches(); }
    SharedSearches(const SharedSearches&) = delete;
    SharedSearches& operator=(const SharedSearches&) = delete;

private:
    CommandOperations& operations_;
};

} // namespace

void MainWindow::RunStowholdCommand() {
    const CommandRun run(*this);
    if (operations_ == nullptr) {
        throw std::logic_error("a Stowhold command ran before the operations were wired");
    }
    if (form_.cboPackageName.Text().empty()) {
        s_.prompter.MsgBox(kSelectPackageFirstMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return;
    }
    for (int code : {0, 1, 2, 13, 3, 4, 6, 8, 5, 7, 9, 14, 15, 11, 12}) {
        if (gCommand != code) {
            continue;
        }
        switch (code) {
        case 0:
            InstallPackage();
            break;
        case 1:
            UninstallPackage();
            break;
        case 2:
            RemovePackageFromStowhold();
            break;
        case 13:
            CopyPackageToStaging();
            break;
        case 14:
        case 15:
            CompressShownPackage(code == 14);
            break;
        case 11:
            CheckAliasesToPackage();
            break;
        case 12:
            CrosscheckGauges();
            break;
        case 3: {
            const std::string pkg = GetSelectedPackageName();
            const std::string stowholdDir = s_.packages.GetLocations().gStowholdDir;
            if (!s_.packages.Queries().FindInstalledAircraftDir(pkg).empty()) {
                s_.prompter.MsgBox(kRenameWhileInstalled, ui::MsgButtons::OK,
                                   ui::MsgIcon::Exclamation);
            } else if (operations_->FindAliasUsers(stowholdDir, "panel", pkg)) {
                Inform(s_.prompter, kPanelUsedNoRename);
            } else if (operations_->FindAliasUsers(stowholdDir, "sound", pkg)) {
                Inform(s_.prompter, kSoundUsedNoRename);
            } else {
                const std::string renamed = operations_->ShowRename();
                if (!renamed.empty()) {
                    SelectListedPackage(renamed);
                }
                ShowStowholdView(true, false);
            }
            break;
        }
        case 4:
        case 5:
            operations_->CreateAlias(code == 4 ? "panel" : "sound", GetSelectedPackageName());
            break;
        case 6:
        case 7:
            operations_->PasteAlias(code == 6 ? "panel" : "sound", GetSelectedPackageName(),
                                    ShownPackageDir());
            ShowStowholdView(false, false);
            break;
        case 8:
        case 9:
            operations_->RestoreOldCfg(code == 8 ? "panel" : "sound", GetSelectedPackageName(),
                                       ShownPackageDir());
            ShowStowholdView(false, false);
            break;
        default:
            throw std::logic_error("no Stowhold command has the code " + std::to_string(code));
        }
    }
}

void MainWindow::ReportDone() {
    if (!failureMet_) {
        Plain(s_.prompter, kDone);
    }
}

std::string MainWindow::ShownPackageDir() const {
    return ShownCategoryDir() + GetSelectedPackageName() + "\\";
}

void MainWindow::InstallPackage() {
    store::StoreQueries& queries = s_.packages.Queries();
    const store::ReaderState& read = s_.packages.ReadResults();
    const std::string pkg = GetSelectedPackageName();
    // The simulator reads alias values without the blanks and tabs around them.
    const std::string panelAlias(store::TrimCfgValue(read.gPanelAlias));
    const std::string soundAlias(store::TrimCfgValue(read.gSoundAlias));
    if (!queries.FindInstalledAircraftDir(pkg).empty()) {
        Inform(s_.prompter, kAlreadyInstalled);
        return;
    }
    std::string panelTarget;
    std::string soundTarget;
    if (!panelAlias.empty()) {
        panelTarget = queries.FindInstalledAircraftDir(panelAlias);
        if (panelTarget.empty()) {
            Inform(s_.prompter, "This package uses a panel via alias (" + panelAlias +
                                    ") which is not installed in MSFS.  Please install the "
                                    "package that contains this panel first.");
            return;
        }
    }
    if (!soundAlias.empty()) {
        soundTarget = queries.FindInstalledAircraftDir(soundAlias);
        if (soundTarget.empty()) {
            Inform(s_.prompter, "This package uses a sound configuration via alias (" + soundAlias +
                                    ") which is not installed in MSFS.  Please install the "
                                    "package that contains this sound configuration first.");
            return;
        }
    }
    if (!operations_->CopyPackage(s_.packages.GetLocations().gMSFSDir + "aircraft\\" + pkg)) {
        failureMet_ = true;
        return;
    }
    operations_->RefreshPackageListWindow();
    const std::string installedSound = queries.FindInstalledAircraftFile(pkg, "\\sound\\sound.cfg");
    if (!installedSound.empty() && !soundTarget.empty() && soundTarget != soundAlias &&
        !operations_->RewriteAliasLines(soundTarget, installedSound)) {
        failureMet_ = true;
    }
    const std::string installedPanel = queries.FindInstalledAircraftFile(pkg, "\\panel\\panel.cfg");
    if (!installedPanel.empty() && !panelTarget.empty() && panelTarget != panelAlias &&
        !operations_->RewriteAliasLines(panelTarget, installedPanel)) {
        failureMet_ = true;
    }
    // The crosscheck window ends with "Installation complete": only for an install that is.
    if (!installedPanel.empty() && !failureMet_) {
        operations_->ShowInstallStatus();
    } else if (installedPanel.empty()) {
        ReportDone();
    }
    ShowStowholdView(false, false);
}

void MainWindow::UninstallPackage() {
    store::StoreQueries& queries = s_.packages.Queries();
    const std::string pkg = GetSelectedPackageName();
    const std::string aircraftDir = s_.packages.GetLocations().gMSFSDir + "aircraft\\";
    if (queries.FindInstalledAircraftDir(pkg).empty()) {
        if (!gBatchRunning) {
            Inform(s_.prompter, kNotInstalled);
        }
        return;
    }
    if (!gBatchRunning && !AskYes(s_.prompter, kUninstallQuestion)) {
        return;
    }
    const SharedSearches shared(*operations_);
    if (operations_->FindAliasUsers(aircraftDir, "panel", pkg)) {
        Inform(s_.prompter, kPanelUsedInMSFS);
        return;
    }
    if (operations_->FindAliasUsers(aircraftDir, "sound", pkg)) {
        Inform(s_.prompter, kSoundUsedInMSFS);
        return;
    }
    // The searches listed their hits, so the folder may have gone meanwhile.
    const std::string folder = queries.FindInstalledAircraftDir(pkg);
    if (folder.empty()) {
        failureMet_ = true;
        s_.prompter.MsgBox(kNotInstalled, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        ShowStowholdView(false, false);
        return;
    }
    if (!IsSingleFolderName(folder) || !RemovePackageDirectory(aircraftDir + folder)) {
        return;
    }
    operations_->SearchedDirectoryRemoved(aircraftDir + folder + "\\");
    if (!s_.packages.Package().gComponentFiles[3](1).empty() &&
        !operations_->RemovePackageGauges()) {
        failureMet_ = true;
    }
    operations_->RefreshPackageListWindow();
    if (!gBatchRunning) {
        ReportDone();
    }
    ShowStowholdView(false, false);
}

// Empties and removes a package directory; on failure the view is refreshed and false is
// returned, which ends this run of the dispatcher.
bool MainWindow::RemovePackageDirectory(const std::string& dir) {
    s_.packages.Removal().EmptyDirTree(dir + "\\");
    try {
        s_.fileSystem.RemoveDirectory(dir);
        return true;
    } catch (const platform::FileError&) {
        failureMet_ = true;
        form_.prbProgress.SetVisible(false);
        s_.prompter.MsgBox(kRemovalProblem, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        ShowStowholdView(false, false);
        return false;
    }
}

void MainWindow::RemovePackageFromStowhold() {
    const std::string pkg = GetSelectedPackageName();
    const std::string stowholdDir = s_.packages.GetLocations().gStowholdDir;
    if (!s_.packages.Queries().FindInstalledAircraftDir(pkg).empty() &&
        AskYes(s_.prompter, kRemoveFromMSFSFirstQuestion)) {
        gCommand = 1;
        RunStowholdCommand();
    }
    if (operations_->FindAliasUsers(stowholdDir, "panel", pkg) &&
        AskYes(s_.prompter, kPanelUsedInStowholdCancelQuestion)) {
        return;
    }
    if (operations_->FindAliasUsers(stowholdDir, "sound", pkg) &&
        AskYes(s_.prompter, kSoundUsedInStowholdCancelQuestion)) {
        return;
    }
    if (!AskYes(s_.prompter, kRemoveFromStowholdQuestion)) {
        ShowStowholdView(false, false);
        return;
    }
    if (!RemovePackageDirectory(ShownCategoryDir() + pkg)) {
        return;
    }
    operations_->RefreshPackageListWindow();
    ReportDone();
    ShowStowholdView(true, false);
}

void MainWindow::CopyPackageToStaging() {
    const std::string pkg = GetSelectedPackageName();
    if (!s_.packages.Queries().StagingIsEmpty() && !AskYes(s_.prompter, kStagingNotClearQuestion)) {
        return;
    }
    if (!operations_->CopyPackage(s_.packages.GetLocations().gStagingDir + "aircraft\\" + pkg)) {
        failureMet_ = true;
        return;
    }
    if (form_.txtPackageName.Text().empty()) {
        form_.txtPackageName.SetText(pkg);
    }
    s_.packages.UpdateMainCaption();
    if (AskYes(s_.prompter, kRemoveFromStowholdAfterCopyQuestion)) {
        gCommand = 2;
        RunStowholdCommand();
    }
}

// Compressing needs a .bmp or .gau file, and finishes a partly compressed package.
void MainWindow::CompressShownPackage(bool compress) {
    if (compress && !s_.packages.Package().gPackageCompressible) {
        return;
    }
    const auto failed = operations_->CompressPackage(ShownPackageDir(), compress);
    if (!failed) {
        return;
    }
    if (!failed->empty()) {
        failureMet_ = true;
        std::string text = kCompressionFailedFor;
        for (const std::string& file : *failed) {
            text += "\r\n" + file;
        }
        s_.prompter.MsgBox(text, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    } else if (!gBatchRunning) {
        ReportDone();
    }
    ShowStowholdView(false, false);
}

void MainWindow::CheckAliasesToPackage() {
    const std::string pkg = GetSelectedPackageName();
    const std::string stowholdDir = s_.packages.GetLocations().gStowholdDir;
    bool found = false;
    if (operations_->FindAliasUsers(stowholdDir, "panel", pkg)) {
        Plain(s_.prompter, kPanelUsedInStowhold);
        if (!AskYes(s_.prompter, kContinueToSoundCheckQuestion)) {
            return;
        }
        found = true;
    }
    if (operations_->FindAliasUsers(stowholdDir, "sound", pkg)) {
        Plain(s_.prompter, kSoundUsedInStowhold);
        found = true;
    }
    Plain(s_.prompter, found ? kDone : kNoAliasUsersFound);
}

void MainWindow::CrosscheckGauges() {
    const std::string pkg = GetSelectedPackageName();
    if (s_.packages.Queries().FindInstalledAircraftDir(pkg).empty()) {
        Inform(s_.prompter, kNotInstalled);
        return;
    }
    if (s_.packages.Queries().FindInstalledAircraftFile(pkg, "\\panel\\panel.cfg").empty()) {
        Plain(s_.prompter, kNoPanelToCrosscheck);
        return;
    }
    operations_->ShowInstallStatus();
}

} // namespace mainwindow
