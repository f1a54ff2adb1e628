/*
 * Shows the profile names read-only and opens one shared editor form for the row whose button is
 * clicked. The row number goes over through the editor's gEditProfile; nothing is handed back, so
 * the names are read from SettingsState again after the modal editor returns.
 */
#include "settings/frmLocationProfiles.h"

#include "settings/ProfileMessages.h"

namespace settings {

namespace {

constexpr int kRowSpacing = 600;

} // namespace

frmLocationProfiles::frmLocationProfiles(SettingsState& state, frmLocationProfileModify& editor,
                                         ui::Forms& forms, ui::Prompter& prompter,
                                         CenterFormFunction centerForm)
    : Form("frmLocationProfiles", ui::BorderStyle::FixedDialog, {6300, 6900}, "Location Profiles"),
      state_(state), editor_(editor), forms_(forms), prompter_(prompter),
      centerForm_(std::move(centerForm)) {
    // Enter and Escape both close the dialog: it holds no unsaved input, as the editor stores its
    // own changes.
    OKButton.SetDefault(true);
    OKButton.SetCancel(true);
    // Keyboard order: OK, then each row's name and its button; the label comes last.
    for (int row = 0; row < kProfileCount; ++row) {
        ui::TextBox& box = txtLocationProfile(row);
        // From a top of 360, row 3 moves to 360 + 3 * 600 = 2160.
        box.SetTop(box.Top() + kRowSpacing * row);
        box.SetBackColor(kDialogBoxColor);
        box.SetLocked(true);
        // Row 0 takes 1 and 2, row 1 takes 3 and 4, which leaves 0 to the OK button.
        box.SetTabIndex(1 + 2 * row);
        ui::Button& button = cmdModifyProfile(row);
        button.SetTop(button.Top() + kRowSpacing * row);
        button.SetTabIndex(2 + 2 * row);
    }
    OKButton.OnClick = [this] { OKButton_Click(); };
    cmdModifyProfile.Bind(&ui::Button::OnClick, [this](int row) { cmdModifyProfile_Click(row); });
}

void frmLocationProfiles::Form_Load() {
    centerForm_(*this);
    ShowProfileNames();
}

// New, changed and deleted profiles show as soon as the editor has closed.
void frmLocationProfiles::cmdModifyProfile_Click(int index) {
    if (index == state_.gCurrentProfile) {
        prompter_.MsgBox(kProfileInUseMessage, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return;
    }
    // Must precede ShowModal, because the editor's Form_Load fills its boxes from this row.
    editor_.gEditProfile = index;
    forms_.ShowModal(editor_);
    ShowProfileNames();
}

void frmLocationProfiles::OKButton_Click() {
    forms_.Unload(*this);
}

void frmLocationProfiles::ShowProfileNames() {
    for (int row = 0; row < kProfileCount; ++row) {
        txtLocationProfile(row).SetText(state_.Cell(row, kProfileName));
    }
}

} // namespace settings
