#include "settings/frmLocations.h"

#include "store/PathHelpers.h"

namespace settings {

namespace {

constexpr ui::Rgb kLightYellow{255, 255, 192};

} // namespace

frmLocations::frmLocations(SettingsState& state, store::Locations& locations, ui::Forms& forms,
                           ui::Prompter& prompter, CenterFormFunction centerForm)
    : Form("frmLocations", ui::BorderStyle::Sizable, {5925, 4035}, "Stowhold Manager Locations"),
      state_(state), locations_(locations), forms_(forms), prompter_(prompter),
      centerForm_(std::move(centerForm)) {
    for (ui::Control* box : std::initializer_list<ui::Control*>{&txtStagingDir, &txtStowholdDir,
                                                                &txtMSFSDir, &cboLocationProfile}) {
        box->SetBackColor(kLightYellow);
    }
    cmdAccept.SetDefault(true);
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
    int currentIndex = -1;
    for (int row = 0; row < kProfileCount; ++row) {
        const std::string& name = state_.Cell(row, kProfileName);
        if (name.empty()) {
            continue;
        }
        const int index = cboLocationProfile.AddItem(name);
        if (row == state_.gCurrentProfile) {
            currentIndex = index;
        }
    }
    if (currentIndex >= 0) {
        cboLocationProfile.SetListIndex(currentIndex);
    }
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
    BrowseNotAvailable();
}

void frmLocations::cmdStowholdDir_Click() {
    BrowseNotAvailable();
}

void frmLocations::cmdMSFSDir_Click() {
    BrowseNotAvailable();
}

// The directory picker is not built yet; the box keeps what it holds.
void frmLocations::BrowseNotAvailable() {
    prompter_.MsgBox(kNotAvailableYetMessage, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
}

void frmLocations::cmdAccept_Click() {
    locations_.gStagingDir = store::AddTrailingBackslash(txtStagingDir.Text());
    locations_.gStowholdDir = store::AddTrailingBackslash(txtStowholdDir.Text());
    locations_.gMSFSDir = store::AddTrailingBackslash(txtMSFSDir.Text());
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
