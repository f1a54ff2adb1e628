#include "settings/frmDirSelect.h"

#include "platform/FileError.h"
#include "ui/ControlError.h"

namespace settings {

std::string DriveUnavailableMessage(const std::string& description) {
    return "Unavailable.  (Runtime Error: " + description + ")";
}

frmDirSelect::frmDirSelect(DirectorySelection& selection, platform::DriveMap& drives,
                           platform::FileSystem& fileSystem, ui::Forms& forms,
                           ui::Prompter& prompter, CenterFormFunction centerForm)
    : Form("frmDirSelect", ui::BorderStyle::FixedDialog, {4425, 3690}, "Directory Selection"),
      selection_(selection), drives_(drives), fileSystem_(fileSystem), forms_(forms),
      prompter_(prompter), centerForm_(std::move(centerForm)) {
    Dir1.SetBackColor(kDialogBoxColor);
    Drive1.SetBackColor(kDialogBoxColor);
    cmdCancel.SetCancel(true);
    cmdOk.SetDefault(true);
    Dir1.SetLister([this](const std::string& directory) { return Subdirectories(directory); });
    Drive1.OnChange = [this] { Drive1_Change(); };
    cmdOk.OnClick = [this] { cmdOK_Click(); };
    cmdCancel.OnClick = [this] { cmdCancel_Click(); };
}

// An unusable start directory opens the picker at the root of C: without a message.
void frmDirSelect::Form_Load() {
    centerForm_(*this);
    settingLists_ = true;
    Drive1.SetDrives(drives_.Drives());
    if (!OpenAt(selection_.gDirSelectStart)) {
        OpenAt(drives_.FallbackDrive() + "\\");
    }
    settingLists_ = false;
}

bool frmDirSelect::OpenAt(const std::string& directory) {
    try {
        Dir1.SetPath(directory);
        Drive1.SetDrive(directory);
    } catch (const platform::FileError&) {
        return false;
    } catch (const ui::ControlError&) {
        return false;
    }
    return true;
}

std::vector<std::string> frmDirSelect::Subdirectories(const std::string& directory) {
    std::vector<std::string> names;
    for (const platform::DirEntry& entry : fileSystem_.ListDirectory(directory)) {
        if (entry.isDirectory) {
            names.push_back(entry.name);
        }
    }
    return names;
}

// The picked drive becomes the current drive and the list shows its current directory; when
// either fails the list stays where it was and the drive list goes back to the list's drive.
void frmDirSelect::Drive1_Change() {
    if (settingLists_) {
        return;
    }
    std::string failure;
    try {
        drives_.SetCurrentDrive(Drive1.Drive());
        Dir1.SetPath(drives_.CurrentDirectory(Drive1.Drive()));
        return;
    } catch (const platform::FileError& error) {
        failure = error.Description();
    } catch (const ui::ControlError& error) {
        failure = error.what();
    }
    if (!Dir1.Path().empty()) {
        settingLists_ = true;
        Drive1.SetDrive(Dir1.Path());
        settingLists_ = false;
    }
    prompter_.MsgBox(DriveUnavailableMessage(failure), ui::MsgButtons::OK,
                     ui::MsgIcon::Exclamation);
}

// Nothing could be opened at all only when no drive can be read; the caller's box then keeps
// its text.
void frmDirSelect::cmdOK_Click() {
    selection_.gDirSelectResult = Dir1.Path().empty() ? selection_.gDirSelectStart : Dir1.Path();
    forms_.Unload(*this);
}

void frmDirSelect::cmdCancel_Click() {
    selection_.gDirSelectResult = selection_.gDirSelectStart;
    forms_.Unload(*this);
}

void frmDirSelect::Form_QueryUnload(bool& /*cancel*/, ui::UnloadMode mode) {
    if (mode == ui::UnloadMode::User) {
        selection_.gDirSelectResult = selection_.gDirSelectStart;
    }
}

} // namespace settings
