/*
 * Wires the main window's events and carries its load, unload and exit, along with the small
 * answers the store and the settings ask for. Exit unloads the form, unloading runs OnUnload, and
 * only then does the program end.
 */
#include "mainwindow/MainWindow.h"

#include <cmath>

namespace mainwindow {

namespace {

// Rounds to the nearest whole number where a plain cast would cut the fraction off: 1000.6 gives
// 1001, not 1000.
int Twips(float value) {
    return static_cast<int>(std::lrint(value));
}

} // namespace

// By the time this body runs the members exist, so wiring may use form_, packageLists_ and
// fileCommands_. The last two copy s_, which must stay declared before them.
MainWindow::MainWindow(MainWindowServices services) : s_(services) {
    WireEvents();
    WireCommands();
    packageLists_.WireMainWindow();
    fileCommands_.WireMainWindow();
    WireBatchRuns();
}

void MainWindow::WireEvents() {
    form_.OnLoad = [this] { Form_Load(); };
    form_.OnUnload = [this] { Form_Unload(); };
    form_.OnResize = [this] { ApplyResizeRules(); };
    form_.mnuExit.OnClick = [this] { mnuExit_Click(); };
    form_.cboPackageCategory.OnClick = [this] { cboPackageCategory_Click(); };
    form_.cboPackageName.OnClick = [this] { cboPackageName_Click(); };
    form_.cmdRefresh.OnClick = [this] { cmdRefresh_Click(); };
    form_.cmdGoToStowhold.OnClick = [this] { cmdGoToStowhold_Click(); };
    form_.cmdGoToStaging.OnClick = [this] { cmdGoToStaging_Click(); };
    form_.cmdFirstPackage.OnClick = [this] { cmdFirstPackage_Click(); };
}

bool MainWindow::StagingViewShown() {
    // gStowholdMode starts as false, so the answer is true until something sets it.
    return !gStowholdMode;
}

std::vector<std::string> MainWindow::CategoryListEntries() {
    const ui::ComboBox& categories = form_.cboPackageCategory;
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(categories.ListCount()));
    for (int i = 0; i < categories.ListCount(); ++i) {
        entries.push_back(categories.List(i));
    }
    return entries;
}

void MainWindow::EndProgram() {
    s_.forms.EndProgram();
}

void MainWindow::SetTop(float top) {
    form_.SetTop(Twips(top));
}
void MainWindow::SetLeft(float left) {
    form_.SetLeft(Twips(left));
}
void MainWindow::SetHeight(float height) {
    form_.SetHeight(Twips(height));
}
void MainWindow::SetWidth(float width) {
    form_.SetWidth(Twips(width));
}

bool MainWindow::IsMinimized() const {
    return form_.CurrentWindowState() == ui::WindowState::Minimized;
}

void MainWindow::Form_Load() {
    // The callback is optional, and calling an empty std::function would throw.
    if (OnLoad) {
        OnLoad();
    }
}

void MainWindow::Form_Unload() {
    // OnUnload has to come first: EndProgram does not return, so nothing placed after it would
    // run.
    if (OnUnload) {
        OnUnload();
    }
    s_.forms.EndProgram();
}

void MainWindow::mnuExit_Click() {
    // Calling EndProgram here instead would skip OnUnload and the saving it does.
    s_.forms.Unload(form_);
}

} // namespace mainwindow
