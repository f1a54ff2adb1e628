/*
 * Runs one command over many packages by moving the window's own category and package lists and
 * issuing the ordinary command for each entry shown. The menu handlers lead to RunBatch, which
 * asks first, visits one or all filled categories through a function passed to it, and then
 * restores the selection. Success travels back as a bool from failureMet_ through RunBatchCommand,
 * so a failed package does not stop the others but does suppress the closing message.
 */
#include "mainwindow/BatchRuns.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/ViewTexts.h"
#include "ui/PlainPrompts.h"

#include <vector>

namespace mainwindow {

namespace {

// Items from the first up to the first empty one.
int FilledCount(const ui::ComboBox& list) {
    // Counting stops at the first empty item: a list of A, B, empty, C gives 2, and C is not
    // visited.
    int count = 0;
    while (count < list.ListCount() && !list.List(count).empty()) {
        ++count;
    }
    return count;
}

// A package entry without its installed marking "< name >".
std::string Unmarked(const std::string& entry) {
    // The length test matters because "< >" has three characters yet matches both ends, and its
    // size minus 4 would wrap around. "< Cub >" has seven, so substr(2, 3) gives "Cub".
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
    RunBatch(compress ? kCompressAllQuestion : kDecompressAllQuestion, BatchScope::EveryCategory,
             [this, compress] { return CompressCategoryPackages(compress); });
}

bool MainWindow::CompressCategoryPackages(bool compress) {
    ui::ComboBox& packages = form_.cboPackageName;
    bool done = true;
    // Walks by index, which relies on these commands leaving the order of the list alone;
    // uninstalling does not, hence the walk by name in UninstallCategoryPackages.
    for (int j = 0; j < FilledCount(packages); ++j) {
        // The test below looks at the package currently shown, so the entry must be selected
        // first.
        packages.SetListIndex(j);
        // Compressing finishes partly compressed packages too.
        if (compress ? s_.packages.Package().gPackageCompressible
                     : ShownPackageNeedsDecompressing()) {
            // The command stands left of && so that it still runs once done is false; with the
            // operands swapped, the first failure would skip the remaining packages.
            done = RunBatchCommand(compress ? StowholdCommand::Compress
                                            : StowholdCommand::Decompress) &&
                   done;
        }
    }
    return done;
}

void MainWindow::mnuUninstallAll_Click() {
    RunBatch(kUninstallAllQuestion, BatchScope::EveryCategory,
             [this] { return UninstallCategoryPackages(); });
}

void MainWindow::mnuUninstallCategory_Click() {
    RunBatch(kUninstallCategoryQuestion, BatchScope::ShownCategory,
             [this] { return UninstallCategoryPackages(); });
}

void MainWindow::RunBatch(const char* question, BatchScope scope,
                          const std::function<bool()>& runCategory) {
    // The view is switched before the list positions are saved and before the question, so it
    // stays switched even when the answer is not Yes.
    if (HeaderShows(kStagingHeader)) {
        ShowStowholdView(true, false);
    }
    ui::ComboBox& categories = form_.cboPackageCategory;
    ui::ComboBox& packages = form_.cboPackageName;
    const int savedCategory = categories.ListIndex();
    const int savedPackage = packages.ListIndex();
    if (!ui::AskYes(s_.prompter, question)) {
        return;
    }
    bool packageFailed = false;
    if (scope == BatchScope::EveryCategory) {
        for (int i = 0; i < FilledCount(categories); ++i) {
            categories.SetListIndex(i);
            // Calling runCategory first keeps later categories running after a failure, while the
            // old value keeps that failure remembered.
            packageFailed = !runCategory() || packageFailed;
        }
        // The category goes back before the package, because the saved package index counts within
        // that category's list.
        categories.SetListIndex(savedCategory);
    } else {
        packageFailed = !runCategory();
    }
    packages.SetListIndex(savedPackage);
    ReportBatchDone(packageFailed);
}

bool MainWindow::RunBatchCommand(StowholdCommand command) {
    // Raised for the length of a single command only, so it is down again between packages and
    // while the lists move.
    gBatchRunning = true;
    RunStowholdCommand(command);
    gBatchRunning = false;
    return !failureMet_;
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
            // Both sides are compared without the marking, so a name taken from "< Cub >" is still
            // found when its entry has become "Cub".
            if (Unmarked(packages.List(j)) == name) {
                packages.SetListIndex(j);
                uninstalled = RunBatchCommand(StowholdCommand::RemoveFromMsfs) && uninstalled;
                // The command has refilled the list, so j no longer means anything; leaving here
                // also limits each collected name to one uninstall. A name that is not found is
                // passed over without counting as a failure.
                break;
            }
        }
    }
    return uninstalled;
}

} // namespace mainwindow
