/*
 * Brings an aircraft folder from the simulator into Staging. CandidateFolders offers the folders
 * that look like aircraft and are not in the collection; ImportSelected copies the picked one,
 * deletes an old import marker, writes a new one and then sets gImportGaugesPending in the state
 * shared with GaugeCrosscheck. That order matters: the flag goes up only when copy and marker have
 * both succeeded. A failure before that closes the window and skips the rest.
 */
#include "transfers/MSFSImport.h"

#include "platform/Case.h"
#include "platform/Encoding.h"
#include "platform/FileError.h"
#include "platform/WriteBatch.h"
#include "store/PathHelpers.h"

namespace transfers {

// window_ gets centerForm from s_, as services has been moved from.
MSFSImport::MSFSImport(MSFSImportServices services)
    : s_(std::move(services)), window_(*this, s_.centerForm) {}

void MSFSImport::ShowImportWindow() {
    s_.forms.ShowModal(window_);
}

std::vector<std::string> MSFSImport::SubdirectoryNames(const std::string& dir) {
    std::vector<std::string> names;
    for (const std::string& path : s_.packages.Walks().ListSubdirectories(dir, true).paths) {
        names.push_back(store::GetLastPathPart(path, false));
    }
    return names;
}

std::vector<std::string> MSFSImport::CandidateFolders() {
    std::vector<std::string> candidates;
    for (const std::string& folder :
         SubdirectoryNames(s_.packages.GetLocations().gMSFSDir + "aircraft\\")) {
        if (LooksLikeAircraft(folder) && !InCollection(folder)) {
            candidates.push_back(folder);
        }
    }
    return candidates;
}

bool MSFSImport::LooksLikeAircraft(const std::string& folder) {
    for (const std::string& name :
         SubdirectoryNames(s_.packages.GetLocations().gMSFSDir + "aircraft\\" + folder + "\\")) {
        const std::string lower = platform::LowerCase(name);
        if (lower == "panel" || lower == "model") {
            return true;
        }
    }
    return false;
}

bool MSFSImport::InCollection(const std::string& folder) {
    // An install into the simulator writes blanks as underscores, so "Cessna_182" there may be
    // "Cessna 182" in the collection; both spellings are looked up.
    const std::string blankForm = store::UnderscoresToSpaces(folder);
    for (const std::string& category : s_.mainWindow.CategoryListEntries()) {
        const std::string categoryDir = s_.packages.GetLocations().gStowholdDir + category + "\\";
        if (s_.packages.Queries().SubDirExists(categoryDir, folder) ||
            s_.packages.Queries().SubDirExists(categoryDir, blankForm)) {
            return true;
        }
    }
    return false;
}

void MSFSImport::ImportSelected() {
    ui::ListBox& list = window_.lstPackages;
    if (list.ListIndex() < 0) {
        s_.prompter.MsgBox(kPickImportPackage, ui::MsgButtons::OK, ui::MsgIcon::None);
        return;
    }
    const std::string folder = list.Text();
    const std::string& staging = s_.packages.GetLocations().gStagingDir;
    // Only a whole copy names its folder and leaves gauges for the next Staging view to copy.
    s_.crosscheck.gImportGaugesPending = false;
    if (!CopyFolderToStaging(folder)) {
        return;
    }
    // A folder that came from the collection carries an older marker among its documents.
    if (!s_.packages.Removal().DeleteFileForced(staging + "documentation\\sx_msfsimportname.txt")) {
        Close();
        return;
    }
    try {
        // A name that cp1252 cannot hold is written with the bytes it has.
        s_.fileSystem.ReplaceFile(staging + kImportMarkerFile,
                                  platform::EncodeCp1252(folder).value_or(folder) + "\r\n");
    } catch (const platform::FileError& error) {
        ShowCopyError(error.Number());
        return;
    }
    s_.crosscheck.gImportGaugesPending = true;
    try {
        s_.fileSystem.CreateDirectory(staging + "gauges");
    } catch (const platform::FileError&) {
        // An existing gauges directory serves as well.
    }
    Close();
}

bool MSFSImport::CopyFolderToStaging(const std::string& folder) {
    const std::string source = s_.packages.GetLocations().gMSFSDir + "aircraft\\" + folder + "\\";
    const std::string lowerSource = platform::LowerCase(source);
    const std::string& staging = s_.packages.GetLocations().gStagingDir;
    ui::EventPump& pump = s_.forms.Pump();
    const ui::EventPump::BusyScope busy(pump);
    platform::WriteBatch batch(s_.fileSystem);
    for (const store::ListedFile& file : s_.packages.Walks().ListPackageFiles(source)) {
        pump.KeepWindowLive();
        // Cuts the source directory off: "c:\sim\aircraft\foo\panel\panel.cfg" leaves
        // "panel\panel.cfg". lowerPath is lower case, so the length is taken from lowerSource, and
        // the names created in Staging are lower case too.
        const std::string relative = file.lowerPath.substr(lowerSource.size());
        // Creates the levels from the outside in: "panel\bmp\a.bmp" needs "panel", then
        // "panel\bmp". A file directly in the folder has no "\" and needs none.
        for (std::size_t slash = relative.find('\\'); slash != std::string::npos;
             slash = relative.find('\\', slash + 1)) {
            if (!CreateLevel(staging + relative.substr(0, slash))) {
                return false;
            }
        }
        try {
            s_.fileSystem.CopyFile(file.spelledPath, staging + relative, true);
        } catch (const platform::FileError& error) {
            ShowCopyError(error.Number());
            return false;
        }
    }
    try {
        // End can still fail after each CopyFile has succeeded, so its error counts as a copy
        // error.
        pump.KeepWindowLiveWhile([&batch] { batch.End(); });
    } catch (const platform::FileError& error) {
        ShowCopyError(error.Number());
        return false;
    }
    return true;
}

bool MSFSImport::CreateLevel(const std::string& dir) {
    try {
        // Asking for the attributes shows whether the level is there, the usual case after the
        // first file of a directory. Only the two not-found errors lead on to creating it; another
        // error ends the import.
        s_.fileSystem.GetAttributes(dir);
        return true;
    } catch (const platform::FileError& error) {
        if (error.Number() != platform::kFileNotFound &&
            error.Number() != platform::kPathNotFound) {
            ShowCopyError(error.Number());
            return false;
        }
    }
    try {
        s_.fileSystem.CreateDirectory(dir);
    } catch (const platform::FileError& error) {
        ShowCopyError(error.Number());
        return false;
    }
    return true;
}

// Closes the window as well, so callers just return without closing it themselves.
void MSFSImport::ShowCopyError(int number) {
    s_.prompter.MsgBox(kImportCopyError + std::to_string(number), ui::MsgButtons::OK,
                       ui::MsgIcon::None);
    Close();
}

void MSFSImport::Close() {
    s_.forms.Unload(window_);
}

} // namespace transfers
