/*
 * Decides which toolbar buttons are usable and what their tips say in the Stowhold and Staging
 * views. Each view applies its own function while it is being shown: the Stowhold one sets the
 * tips and leaves the enabling to UpdateToolbarButtons, the Staging one does both itself. The
 * decisions rest on the loaded package's flags and file list, so the package has to be loaded
 * first.
 */
#include "mainwindow/MainWindow.h"

namespace mainwindow {

void MainWindow::EnableToolbarButton(const std::string& key) {
    SetToolbarButtonEnabled(key, true);
}

bool MainWindow::InformationAvailable() {
    return s_.fileSystem.IsFile(s_.packages.GetLocations().gMSFSDir + "fs2002.exe") &&
           s_.packages.Queries().FileInPackageList("aircraft.cfg");
}

// The flag and sx_compression.txt must both be there for a package to count as fully compressed.
// With only one of them, this test and the decompressing test both hold, and both buttons are
// enabled so the work can be finished or undone.
bool MainWindow::ShownPackageNeedsCompressing() {
    const store::PackageState& package = s_.packages.Package();
    return package.gPackageCompressible &&
           !(package.gPackageCompressed &&
             s_.packages.Queries().FileInPackageList("sx_compression.txt"));
}

bool MainWindow::ShownPackageNeedsDecompressing() {
    const store::PackageState& package = s_.packages.Package();
    return package.gPackageCompressible &&
           (package.gPackageCompressed ||
            s_.packages.Queries().FileInPackageList("sx_compression.txt"));
}

// Enables only: the package display's reset disabled the package buttons before. The Staging
// view keeps the state its build applied: the selected collection package is not shown there.
void MainWindow::UpdateToolbarButtons() {
    if (!gStowholdMode) {
        return;
    }
    if (ShownPackageNeedsDecompressing()) {
        EnableToolbarButton("Decompress");
    }
    if (ShownPackageNeedsCompressing()) {
        EnableToolbarButton("Compress");
    }
    const std::string& shown = form_.cboPackageName.Text();
    if (shown.size() >= 2) {
        // The list text itself carries the mark of an installed package: "< a320" enables
        // Uninstall, "a320" enables Install.
        EnableToolbarButton(shown.compare(0, 2, "< ") == 0 ? "Uninstall" : "Install");
    }
    if (!shown.empty()) {
        EnableToolbarButton("RemovePackage");
    }
    if (s_.packages.Queries().FileInPackageList("sx_note.txt")) {
        EnableToolbarButton("ReadNotes");
    }
    if (InformationAvailable()) {
        EnableToolbarButton("Information");
    }
}

void MainWindow::ApplyStowholdToolbarState() {
    ui::Toolbar& toolbar = form_.Toolbar1;
    toolbar.SetButtonToolTip(toolbar.FindButton("RemovePackage"), "Remove package from Stowhold");
    toolbar.SetButtonToolTip(toolbar.FindButton("Uninstall"), "Remove package from MSFS");
    toolbar.SetButtonToolTip(toolbar.FindButton("Install"), "Copy package to MSFS");
    // Relies on gStowholdMode being true already, which ShowStowholdView sees to; otherwise
    // nothing would be enabled.
    UpdateToolbarButtons();
}

void MainWindow::ApplyStagingToolbarState() {
    ui::Toolbar& toolbar = form_.Toolbar1;
    // Compressing is not offered in Staging, so these two are switched off and not enabled again
    // below.
    SetToolbarButtonEnabled("Decompress", false);
    SetToolbarButtonEnabled("Compress", false);
    toolbar.SetButtonToolTip(toolbar.FindButton("RemovePackage"), "Remove all from Staging");
    toolbar.SetButtonToolTip(toolbar.FindButton("Uninstall"), "");
    toolbar.SetButtonToolTip(toolbar.FindButton("Install"), "Copy packge to Stowhold");
    SetToolbarButtonEnabled("Uninstall", false);
    SetToolbarButtonEnabled("ReadNotes", false);
    SetToolbarButtonEnabled("Information", false);
    if (!s_.packages.Queries().StagingIsEmpty()) {
        EnableToolbarButton("RemovePackage");
        EnableToolbarButton("Install");
    }
    if (s_.packages.Queries().FileInPackageList("sx_note.txt")) {
        EnableToolbarButton("ReadNotes");
    }
    if (InformationAvailable()) {
        EnableToolbarButton("Information");
    }
}

} // namespace mainwindow
