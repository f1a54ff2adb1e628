#include "mainwindow/BatchRuns.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/ViewTexts.h"

#include <vector>

namespace mainwindow {

namespace {

bool AskYes(ui::Prompter& prompter, const char* question) {
    return prompter.MsgBox(question, ui::MsgButtons::YesNo, ui::MsgIcon::None) ==
           ui::MsgAnswer::Yes;
}

// Items from the first up to the first empty one.
int FilledCount(const ui::ComboBox& list) {
    int count = 0;
    while (count < list.ListCount() && !list.List(count).empty()) {
        ++count;
    }
    return count;
}

// A package entry without its installed marking "< name >".
std::string Unmarked(const std::string& entry) {
    const bool marked = entry.size() >= 4 && entry.starts_with("< ") && entry.ends_with(" >");
    return marked ? entry.substr(2, entry.size() - 4) : entry;
}

} // namespace

void MainWindow::WireBatchRuns() {
    form_.mnuCompressAll.OnClick = [this] { mnuCompressAll_Click(); };
    form_.mnuDecompressAll.OnClick = [this] { mnuDecompressAll_Click(); };
    form_.mnuUninstallCategory.OnClick = [this] { mnuUninstallCategory_Click(); };
    form_.mnuUninstallAll.OnClick = [this] { mnuUninstallAll_Click(); };
}

void MainWindow::mnuCompressAll_Click() {
    RunCompressionBatch(true);
}

void MainWindow::mnuDecompressAll_Click() {
    RunCompressionBatch(false);
}

void MainWindow::RunCompressionBatch(bool compress) {
    if (HeaderShows(kStagingHeader)) {
        ShowStowholdView(true, false);
    }
    ui::ComboBox& categories = form_.cboPackageCategory;
    ui::ComboBox& packages = form_.cboPackageName;
    const int savedCategory = categories.ListIndex();
    const int savedPackage = packages.ListIndex();
    if (!AskYes(s_.prompter, compress ? kCompressAllQuestion : kDecompressAllQuestion)) {
        return;
    }
    gBatchRunning = true;
    bool packageFailed = false;
    for (int i = 0; i < FilledCount(categories); ++i) {
        categories.SetListIndex(i);
        for (int j = 0; j < FilledCount(packages); ++j) {
            packages.SetListIndex(j);
            // Compressing finishes partly compressed packages too.
            if (compress ? s_.packages.Package().gPackageCompressible
                         : ShownPackageNeedsDecompressing()) {
                RunStowholdCommand(compress ? StowholdCommand::Compress
                                            : StowholdCommand::Decompress);
                packageFailed = packageFailed || failureMet_;
            }
        }
    }
    categories.SetListIndex(savedCategory);
    packages.SetListIndex(savedPackage);
    gBatchRunning = false;
    ReportBatchDone(packageFailed);
}

void MainWindow::mnuUninstallAll_Click() {
    if (HeaderShows(kStagingHeader)) {
        ShowStowholdView(true, false);
    }
    ui::ComboBox& categories = form_.cboPackageCategory;
    ui::ComboBox& packages = form_.cboPackageName;
    const int savedCategory = categories.ListIndex();
    const int savedPackage = packages.ListIndex();
    if (!AskYes(s_.prompter, kUninstallAllQuestion)) {
        return;
    }
    bool packageFailed = false;
    for (int i = 0; i < FilledCount(categories); ++i) {
        categories.SetListIndex(i);
        packageFailed = !UninstallCategoryPackages() || packageFailed;
    }
    categories.SetListIndex(savedCategory);
    packages.SetListIndex(savedPackage);
    ReportBatchDone(packageFailed);
}

void MainWindow::mnuUninstallCategory_Click() {
    if (HeaderShows(kStagingHeader)) {
        ShowStowholdView(true, false);
    }
    ui::ComboBox& packages = form_.cboPackageName;
    const int savedPackage = packages.ListIndex();
    if (!AskYes(s_.prompter, kUninstallCategoryQuestion)) {
        return;
    }
    const bool uninstalled = UninstallCategoryPackages();
    packages.SetListIndex(savedPackage);
    ReportBatchDone(!uninstalled);
}

// A run in which a package failed has reported it and ends without "Done.".
void MainWindow::ReportBatchDone(bool packageFailed) {
    if (!packageFailed) {
        s_.prompter.MsgBox(kBatchDone, ui::MsgButtons::OK, ui::MsgIcon::None);
    }
}

// Each uninstall refills and re-sorts the package list, so the packages are taken by name
// first and each is found again at its current entry, marked or not.
bool MainWindow::UninstallCategoryPackages() {
    ui::ComboBox& packages = form_.cboPackageName;
    std::vector<std::string> names;
    for (int j = 0; j < FilledCount(packages); ++j) {
        names.push_back(Unmarked(packages.List(j)));
    }
    bool uninstalled = true;
    for (const std::string& name : names) {
        for (int j = 0; j < packages.ListCount(); ++j) {
            if (Unmarked(packages.List(j)) == name) {
                packages.SetListIndex(j);
                gBatchRunning = true;
                RunStowholdCommand(StowholdCommand::RemoveFromMsfs);
                gBatchRunning = false;
                uninstalled = uninstalled && !failureMet_;
                break;
            }
        }
    }
    return uninstalled;
}

} // namespace mainwindow
