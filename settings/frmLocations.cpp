/*
 * Fills the Locations dialog from the shared settings and writes the user's choice back. Form_Load
 * lists the named profiles and shows the directories held in store::Locations. Picking a profile
 * copies its row into the boxes, where typing or browsing changes the text but not the row.
 * cmdAccept_Click hands over the boxes and the picked row together, while the check box writes its
 * state at once.
 */
#include "settings/frmLocations.h"

#include "store/PathHelpers.h"

namespace settings {

frmLocations::frmLocations(SettingsState& state, store::Locations& locations, ui::Forms& forms,
                           DirectoryPicker& picker, CenterFormFunction centerForm)
    : Form("frmLocations", ui::BorderStyle::Sizable, {5925, 4035}, "Stowhold Manager Locations"),
      state_(state), locations_(locations), forms_(forms), picker_(picker),
      centerForm_(std::move(centerForm)) {
    for (ui::Control* box : std::initializer_list<ui::Control*>{&txtStagingDir, &txtStowholdDir,
                                                                &txtMSFSDir, &cboLocationProfile}) {
        box->SetBackColor(kDialogBoxColor);
    }
    cmdAccept.SetDefault(true);
    // Escape accepts just as Enter does.
    cmdAccept.SetCancel(true);
    cboLocationProfile.OnClick = [this] { cboLocationProfile_Click(); };
    chkAskForLocations.OnClick = [this] { chkAskForLocations_Click(); };
    cmdStagingDir.OnClick = [this] { cmdStagingDir_Click(); };
    cmdStowholdDir.OnClick = [this] { cmdStowholdDir_Click(); };
    cmdMSFSDir.OnClick = [this] { cmdMSFSDir_Click(); };
    cmdAccept.OnClick = [this] { cmdAccept_Click(); };
}

void frmLocations::Form_Load() {
    centerForm_(*this);
    // Stays -1 when the current profile's row has no name; then no entry is selected.
    int currentIndex = -1;
    for (int row = 0; row < kProfileCount; ++row) {
        const std::string& name = state_.Cell(row, kProfileName);
        if (name.empty()) {
            continue;
        }
        // The entry number isn't the row number, since unnamed rows are left out: with row 1 free,
        // row 2 can become entry 1.
        const int index = cboLocationProfile.AddItem(name);
        if (row == state_.gCurrentProfile) {
            currentIndex = index;
        }
    }
    if (currentIndex >= 0) {
        cboLocationProfile.SetListIndex(currentIndex);
    }
    // Filled after the profile is selected, so the boxes end up with the directories in use even
    // if selecting runs the click handler, which copies the row's.
    txtStagingDir.SetText(locations_.gStagingDir);
    txtStowholdDir.SetText(locations_.gStowholdDir);
    txtMSFSDir.SetText(locations_.gMSFSDir);
    if (state_.gAskForLocations) {
        chkAskForLocations.SetChecked(true);
    }
}

void frmLocations::cboLocationProfile_Click() {
    const std::string& picked = cboLocationProfile.Text();
    for (int row = 0; row < kProfileCount; ++row) {
        // The list holds names only, so the row is found by its name.
        if (state_.Cell(row, kProfileName) == picked) {
            txtStagingDir.SetText(state_.Cell(row, kProfileStagingDir));
            txtStowholdDir.SetText(state_.Cell(row, kProfileStowholdDir));
            txtMSFSDir.SetText(state_.Cell(row, kProfileMSFSDir));
        }
    }
}

void frmLocations::chkAskForLocations_Click() {
    state_.gAskForLocations = chkAskForLocations.Checked();
}

void frmLocations::cmdStagingDir_Click() {
    Browse(txtStagingDir);
}

void frmLocations::cmdStowholdDir_Click() {
    Browse(txtStowholdDir);
}

void frmLocations::cmdMSFSDir_Click() {
    Browse(txtMSFSDir);
}

void frmLocations::Browse(ui::TextBox& box) {
    picker_.BrowseForDirectory(box.Text());
    box.SetText(picker_.Selection().gDirSelectResult);
}

void frmLocations::cmdAccept_Click() {
    locations_.gStagingDir = store::AddTrailingBackslash(txtStagingDir.Text());
    locations_.gStowholdDir = store::AddTrailingBackslash(txtStowholdDir.Text());
    locations_.gMSFSDir = store::AddTrailingBackslash(txtMSFSDir.Text());
    // With no profile picked gCurrentProfile stays as it was, but the directories above are taken
    // over all the same.
    if (cboLocationProfile.ListIndex() >= 0) {
        const std::string& picked = cboLocationProfile.Text();
        for (int row = 0; row < kProfileCount; ++row) {
            if (state_.Cell(row, kProfileName) == picked) {
                state_.gCurrentProfile = row;
            }
        }
    }
    forms_.Unload(*this);
}

} // namespace settings
