/*
 * Opens and deletes the files named in the component lists, and opens the package directory and
 * the help document. WireMainWindow ties these actions to the controls. The lists show names while
 * the package store holds the paths in gComponentFiles, and the two are paired by position: row i
 * of a list belongs to slot i + 1. Deleting therefore finishes its pass over the rows before the
 * shown view is built again and the package size updated.
 */
#include "mainwindow/ComponentFiles.h"

#include "mainwindow/CommandTexts.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PackageFileOpening.h"
#include "mainwindow/UnopenedReport.h"
#include "mainwindow/ViewTexts.h"

#include <string_view>

namespace mainwindow {

namespace {

constexpr const char* kHelpDocumentName = "sxdoc.htm";

// Text files the shell may not know, compared with their case as listed.
bool OpensInNotepad(std::string_view listText) {
    for (std::string_view extension : {".1st", ".cfg", ".diz"}) {
        // The test is case-sensitive: "panel.cfg" goes to the text editor, while "PANEL.CFG" fails
        // all three tests and is left to the shell's association.
        if (listText.ends_with(extension)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string DeleteSelectedFilesQuestion(int count) {
    return "Are you sure you want to delete the " + std::to_string(count) + " files selected?";
}

ComponentFiles::ComponentFiles(MainWindow& mainWindow, MainWindowServices services)
    : mainWindow_(mainWindow), s_(services) {}

void ComponentFiles::WireMainWindow() {
    frmStowhold& f = mainWindow_.Form();
    f.lstComponents.Bind(&ui::ListBox::OnDblClick, [this](int kind) { OpenComponentFile(kind); });
    // The character is ignored, so whichever key raises OnKeyPress opens the current file. Delete
    // is picked out by its key code in OnKeyDown.
    f.lstComponents.Bind(&ui::ListBox::OnKeyPress,
                         [this](int kind, int /*keyAscii*/) { OpenComponentFile(kind); });
    f.lstComponents.Bind(&ui::ListBox::OnKeyDown, [this](int kind, int keyCode, int /*shift*/) {
        lstComponents_KeyDown(kind, keyCode);
    });
    f.cmdExplore.OnClick = [this] { cmdExplore_Click(); };
    f.mnuContents.OnClick = [this] { mnuReadMe_Click(); };
}

// An empty list has no current item and opens nothing.
void ComponentFiles::OpenComponentFile(int kind) {
    const ui::ListBox& list = mainWindow_.Form().lstComponents(kind);
    const int current = list.ListIndex();
    if (current < 0) {
        return;
    }
    // Rows count from 0 and slots from 1, so current row 0 reads slot 1. An empty slot means the
    // row has no file behind it, and nothing is opened.
    const std::string& path = s_.packages.Package().gComponentFiles[kind](current + 1);
    if (path.empty()) {
        return;
    }
    if (OpensInNotepad(list.List(current))) {
        ReportIfNotOpened(s_.prompter, path, s_.shell.OpenInTextEditor(path));
        return;
    }
    OpenPackageFile(s_.shell, s_.prompter, path);
}

void ComponentFiles::lstComponents_KeyDown(int kind, int keyCode) {
    if (keyCode == ui::kKeyDelete) {
        DeleteSelectedFiles(kind);
    }
}

// The refusals come before the question, so the user confirms only a deletion that can go ahead.
// The first two tests apply in Stowhold mode alone; Staging files need just a selection and a Yes.
void ComponentFiles::DeleteSelectedFiles(int kind) {
    if (mainWindow_.gStowholdMode && mainWindow_.Form().cboPackageName.Text().empty()) {
        s_.prompter.MsgBox(kSelectPackageFirstMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return;
    }
    if (mainWindow_.gStowholdMode && SelectedPackageInstalled()) {
        s_.prompter.MsgBox(kInstalledNoDeletionMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Information);
        return;
    }
    const ui::ListBox& list = mainWindow_.Form().lstComponents(kind);
    const int count = list.SelCount();
    if (count == 0) {
        s_.prompter.MsgBox(kSelectFileToDeleteMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return;
    }
    if (s_.prompter.MsgBox(DeleteSelectedFilesQuestion(count), ui::MsgButtons::YesNo,
                           ui::MsgIcon::None) != ui::MsgAnswer::Yes) {
        return;
    }
    // The view is shown again only after the loop, because refilling a list inside it would break
    // the pairing of row i with slot i + 1.
    const store::SlotList& files = s_.packages.Package().gComponentFiles[kind];
    for (int i = 0; i < list.ListCount(); ++i) {
        // A selected row with an empty slot is skipped, though it still counted in the number the
        // question gave.
        if (list.Selected(i) && !files(i + 1).empty()) {
            s_.packages.Removal().DeleteFileForced(files(i + 1));
        }
    }
    // The header caption tells which view to build again; with any other caption neither is
    // rebuilt, and only the size is updated.
    if (StowholdHeaderShown()) {
        mainWindow_.ShowStowholdView(false, false);
    } else if (mainWindow_.Form().lblHeader.Caption() == kStagingHeader) {
        mainWindow_.ShowStagingView(false);
    }
    s_.packages.ShowPackageSize();
}

// Warns, and still opens, when the package's files are also in use by the simulator.
void ComponentFiles::cmdExplore_Click() {
    // The name is tested before the lookup, so no search for an installed aircraft runs when no
    // package is selected.
    if (mainWindow_.gStowholdMode && !mainWindow_.GetSelectedPackageName().empty() &&
        SelectedPackageInstalled()) {
        s_.prompter.MsgBox(kExploreInstalledWarning, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    }
    const store::Locations& locations = s_.packages.GetLocations();
    const frmStowhold& f = mainWindow_.Form();
    // The directory settings must end in a backslash, as none is added here. With gStowholdDir
    // "C:\Stow\", category "Jets" and package "F16" the target is "C:\Stow\Jets\F16"; with no
    // package selected it is the category directory "C:\Stow\Jets\".
    const std::string target = f.lblHeader.Caption() == kStagingHeader
                                   ? locations.gStagingDir
                                   : locations.gStowholdDir + f.cboPackageCategory.Text() + "\\" +
                                         mainWindow_.GetSelectedPackageName();
    ReportIfNotOpened(s_.prompter, target, s_.shell.OpenFolder(target));
}

// A missing help document is not reported.
void ComponentFiles::mnuReadMe_Click() {
    s_.shell.OpenDocument(s_.packages.GetLocations().gAppDir + kHelpDocumentName);
}

// Installed means that the query finds an aircraft directory for the selected package's name; an
// empty result means it is not installed.
bool ComponentFiles::SelectedPackageInstalled() {
    return !s_.packages.Queries()
                .FindInstalledAircraftDir(mainWindow_.GetSelectedPackageName())
                .empty();
}

bool ComponentFiles::StowholdHeaderShown() const {
    return mainWindow_.Form().lblHeader.Caption() == kStowholdHeader;
}

} // namespace mainwindow
