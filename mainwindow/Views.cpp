#include "mainwindow/MainWindow.h"
#include "mainwindow/UnopenedReport.h"
#include "mainwindow/ViewTexts.h"
#include "platform/Encoding.h"
#include "platform/FileError.h"
#include "store/PathHelpers.h"

namespace mainwindow {

namespace {

constexpr ui::Rgb kTabsBlue{0, 0, 255};
constexpr ui::Rgb kTabsDarkGrey{64, 64, 64};

} // namespace

bool MainWindow::HeaderShows(const char* caption) const {
    return form_.lblHeader.Caption() == caption;
}

std::string MainWindow::ShownCategoryDir() const {
    return s_.packages.GetLocations().gStowholdDir + form_.cboPackageCategory.Text() + "\\";
}

void MainWindow::ShowStowholdView(bool bReloadPackage, bool bSkipCategoryRefresh) {
    frmStowhold& f = form_;
    gStowholdMode = true;
    if (!bSkipCategoryRefresh) {
        cboPackageCategory_Click();
    }
    if (bReloadPackage || GetSelectedPackageName().empty()) {
        ShowSelectedPackage();
    }
    f.mnuStowholdOptions.SetVisible(true);
    f.mnuStagingOptions.SetVisible(false);
    ApplyStowholdToolbarState();
    f.lblHeader.SetCaption(kStowholdHeader);
    f.cmdFirstPackage.SetEnabled(true);
    f.cmdPackageNames.SetEnabled(true);
    f.cmdGoToStowhold.SetVisible(false);
    f.cmdGoToStaging.SetVisible(true);
    f.txtPackageName.SetVisible(false);
    f.cboPackageName.SetVisible(true);
    f.tabComponents.SetBackColor(kTabsBlue);
    f.imgStowhold.SetPicture(f.imgStowholdBlue.Picture());
    ApplyResizeRules();
    if (CloseSplash) {
        CloseSplash();
    }
}

// Without a selected package the category directory itself would be loaded; the display is
// reset instead, so nothing of an earlier package or of Staging stays shown.
void MainWindow::ShowSelectedPackage() {
    const std::string package = GetSelectedPackageName();
    if (package.empty()) {
        s_.packages.ResetPackageDisplay();
    } else {
        s_.packages.LoadPackage(ShownCategoryDir() + package + "\\", false);
    }
}

void MainWindow::ShowStagingView(bool bSkipExeWarning) {
    frmStowhold& f = form_;
    gStowholdMode = false;
    s_.packages.ResetPackageDisplay();
    if (CountStagingAircraftCfg() >= 2) {
        ResolveSeveralAircraftCfg();
    }
    if (!s_.packages.LoadPackage(s_.packages.GetLocations().gStagingDir, bSkipExeWarning)) {
        failureMet_ = true;
    }
    f.mnuStagingOptions.SetVisible(true);
    f.mnuStowholdOptions.SetVisible(false);
    ApplyStagingToolbarState();
    f.lblHeader.SetCaption(kStagingHeader);
    f.cmdFirstPackage.SetEnabled(false);
    f.cmdPackageNames.SetEnabled(false);
    f.cmdGoToStaging.SetVisible(false);
    f.cmdGoToStowhold.SetVisible(true);
    f.cboPackageName.SetVisible(false);
    f.txtPackageName.SetVisible(true);
    f.tabComponents.SetBackColor(kTabsDarkGrey);
    f.imgStowhold.SetPicture(f.imgStowholdGrey.Picture());
    ProposePackageName();
    // The end of an import: "Done." only when neither the import, nor this load, nor the
    // gauge copy met a failure.
    if (operations_ != nullptr && operations_->ImportGaugesPending()) {
        if (!operations_->CopyCrosscheckGauges()) {
            failureMet_ = true;
        }
        ReportDone();
        ShowStagingView(false);
    }
    ApplyResizeRules();
}

int MainWindow::CountStagingAircraftCfg() {
    return s_.packages.Walks()
        .FindPackageFiles(s_.packages.GetLocations().gStagingDir, {"aircraft.cfg", store::kByName})
        .Count();
}

// Several aircraft.cfg in Staging: Explorer is opened on Staging and the user asked until one
// is left, or Staging is emptied, or the program ends.
void MainWindow::ResolveSeveralAircraftCfg() {
    const std::string& staging = s_.packages.GetLocations().gStagingDir;
    ReportIfNotOpened(s_.prompter, staging, s_.shell.OpenFolder(staging));
    const ui::MsgAnswer answer = s_.prompter.MsgBox(kSeveralAircraftCfgQuestion,
                                                    ui::MsgButtons::OKCancel, ui::MsgIcon::None);
    if (answer == ui::MsgAnswer::OK) {
        ShowStagingView(false);
        return;
    }
    if (s_.prompter.MsgBox(kClearStagingOfSeveralQuestion, ui::MsgButtons::YesNo,
                           ui::MsgIcon::None) == ui::MsgAnswer::Yes) {
        if (!s_.packages.Removal().EmptyDirTree(s_.packages.GetLocations().gStagingDir,
                                                store::HiddenEntries::kRemoved)) {
            failureMet_ = true;
        }
        s_.packages.ReadResults().gAircraftTitle.clear();
        form_.txtPackageName.SetText("");
        return;
    }
    s_.prompter.MsgBox(kSeveralAircraftCfgEnd, ui::MsgButtons::OK, ui::MsgIcon::Critical);
    EndProgram();
}

// The box is emptied whenever Staging's contents are replaced, so a name in it was typed or
// proposed for the package Staging holds now, and stays.
void MainWindow::ProposePackageName() {
    ui::TextBox& name = form_.txtPackageName;
    if (!name.Text().empty()) {
        return;
    }
    const std::string importName = s_.packages.GetLocations().gStagingDir + kImportNameFile;
    if (s_.fileSystem.IsFile(importName)) {
        try {
            const auto lines = s_.fileSystem.ReadLines(importName);
            if (!lines.empty()) {
                name.SetText(platform::DecodeText(lines.front().bytes));
            }
        } catch (const platform::FileError&) {
            // An unreadable marker proposes nothing; the title may still.
        }
    }
    const std::string& title = s_.packages.ReadResults().gAircraftTitle;
    if (!title.empty() && name.Text().empty() &&
        s_.packages.Queries().FileInPackageList("aircraft.cfg")) {
        name.SetText(platform::DecodeText(title));
    }
}

void MainWindow::cmdRefresh_Click() {
    if (HeaderShows(kStowholdHeader)) {
        ShowStowholdView(false, false);
    } else {
        ShowStagingView(false);
    }
}

void MainWindow::cmdGoToStowhold_Click() {
    form_.tabComponents.SetTab(0);
    form_.mnuStagingOptions.SetVisible(false);
    ShowStowholdView(true, false);
}

void MainWindow::cmdGoToStaging_Click() {
    ShowStagingView(false);
    form_.tabComponents.SetTab(0);
}

} // namespace mainwindow
