#include "mainwindow/PackageNotes.h"

#include "mainwindow/CommandTexts.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/UnopenedReport.h"
#include "platform/FileError.h"

namespace mainwindow {

std::string NotesCreationErrorMessage(int number) {
    return "An error has occurred while creating Notes file.  Error " + std::to_string(number);
}

PackageNotes::PackageNotes(MainWindow& mainWindow, MainWindowServices services)
    : mainWindow_(mainWindow), s_(services) {}

void PackageNotes::WireMainWindow() {
    frmStowhold& f = mainWindow_.Form();
    f.mnuCreateNotes.OnClick = [this] { mnuCreateNotes_Click(); };
    f.mnuDeleteNotes.OnClick = [this] { mnuDeleteNotes_Click(); };
    f.mnuReadNotes.OnClick = [this] { mnuReadNotes_Click(); };
}

void PackageNotes::mnuCreateNotes_Click() {
    if (PackageMissing()) {
        return;
    }
    if (!HeldNotes().empty()) {
        s_.prompter.MsgBox(kNotesExistMessage, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return;
    }
    if (!CreateNotesFile(DocumentationDir())) {
        return;
    }
    const std::string notes = DocumentationDir() + "\\" + kNotesFileName;
    ReportIfNotOpened(s_.prompter, notes, s_.shell.OpenInTextEditor(notes));
    RefreshView();
}

void PackageNotes::mnuDeleteNotes_Click() {
    const std::string notes = ExistingNotes();
    if (notes.empty()) {
        return;
    }
    s_.packages.Removal().DeleteFileForced(notes);
    RefreshView();
}

void PackageNotes::mnuReadNotes_Click() {
    const std::string notes = ExistingNotes();
    if (notes.empty()) {
        return;
    }
    ReportIfNotOpened(s_.prompter, notes, s_.shell.OpenInTextEditor(notes));
}

std::string PackageNotes::ExistingNotes() {
    if (PackageMissing()) {
        return {};
    }
    std::string notes = HeldNotes();
    if (notes.empty()) {
        s_.prompter.MsgBox(kNoNotesMessage, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    }
    return notes;
}

// Only the Stowhold view can show no package.
bool PackageNotes::PackageMissing() {
    if (mainWindow_.gStowholdMode && mainWindow_.Form().cboPackageName.Text().empty()) {
        s_.prompter.MsgBox(kSelectPackageFirstMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return true;
    }
    return false;
}

// The notes the package holds in whatever directory, as the last load listed its files (a
// copy to Staging puts them below aircraft\<package>\); empty when it has none.
std::string PackageNotes::HeldNotes() const {
    return s_.packages.Queries().PackageFileNamed(kNotesFileName);
}

std::string PackageNotes::DocumentationDir() const {
    const store::Locations& locations = s_.packages.GetLocations();
    if (!mainWindow_.gStowholdMode) {
        return locations.gStagingDir + "Documentation";
    }
    return locations.gStowholdDir + mainWindow_.Form().cboPackageCategory.Text() + "\\" +
           mainWindow_.GetSelectedPackageName() + "\\Documentation";
}

// A notes file made after the package was loaded is kept as the user wrote it. When the file
// cannot be made, a Documentation directory made for it is removed again.
bool PackageNotes::CreateNotesFile(const std::string& docDir) {
    platform::FileSystem& fs = s_.fileSystem;
    bool createdDir = false;
    try {
        if (!fs.IsDirectory(docDir)) {
            fs.CreateDirectory(docDir);
            createdDir = true;
        }
        const std::string notes = docDir + "\\" + kNotesFileName;
        if (!fs.IsFile(notes)) {
            fs.ReplaceFile(notes, "");
        }
    } catch (const platform::FileError& error) {
        if (createdDir) {
            try {
                fs.RemoveDirectory(docDir);
            } catch (const platform::FileError&) {
                // The directory stays; the message below tells the user what failed.
            }
        }
        s_.prompter.MsgBox(NotesCreationErrorMessage(error.Number()), ui::MsgButtons::OK,
                           ui::MsgIcon::None);
        return false;
    }
    return true;
}

void PackageNotes::RefreshView() {
    if (mainWindow_.gStowholdMode) {
        mainWindow_.ShowStowholdView(true, false);
    } else {
        mainWindow_.ShowStagingView(false);
    }
}

} // namespace mainwindow
