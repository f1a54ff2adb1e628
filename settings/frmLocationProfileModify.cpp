/*
 * Edits one row of the profile table in SettingsState, the row that gEditProfile selects.
 * Form_Load copies the row into the text boxes, and Browse replaces a box's text with the picker's
 * result. An edit reaches the row only through cmdAccept_Click, after the name, the three
 * directory checks and the conflict check have passed. gEditProfile has to be set before the form
 * is shown, because loading, accepting and clearing all index by it.
 */
#include "settings/frmLocationProfileModify.h"

#include "platform/Case.h"
#include "settings/LocationNesting.h"
#include "settings/ProfileMessages.h"
#include "settings/TrimBlanks.h"
#include "store/PathHelpers.h"

namespace settings {

namespace {

// A name, and each of the three directories that passes its check, score one point.
constexpr int kFullScore = 3;

} // namespace

frmLocationProfileModify::frmLocationProfileModify(SettingsState& state,
                                                   const store::Locations& locations,
                                                   DirectoryChecks& checks, DirectoryPicker& picker,
                                                   ui::Forms& forms, ui::Prompter& prompter,
                                                   CenterFormFunction centerForm)
    : Form("frmLocationProfileModify", ui::BorderStyle::FixedDialog, {5880, 3450},
           "Add a Location Profile"),
      state_(state), locations_(locations), checks_(checks), picker_(picker), forms_(forms),
      prompter_(prompter), centerForm_(std::move(centerForm)) {
    for (ui::TextBox* box : {&txtProfileName, &txtStagingDir, &txtStowholdDir, &txtMSFSDir}) {
        box->SetBackColor(kDialogBoxColor);
    }
    cmdAccept.SetDefault(true);
    cmdCancel.SetCancel(true);
    cmdAccept.OnClick = [this] { cmdAccept_Click(); };
    cmdClear.OnClick = [this] { cmdClear_Click(); };
    cmdCancel.OnClick = [this] { cmdCancel_Click(); };
    cmdStagingDir.OnClick = [this] { cmdStagingDir_Click(); };
    cmdStowholdDir.OnClick = [this] { cmdStowholdDir_Click(); };
    cmdMSFSDir.OnClick = [this] { cmdMSFSDir_Click(); };
}

// Each load overwrites whatever an earlier visit left in the boxes, so one form object can serve
// one row after another.
void frmLocationProfileModify::Form_Load() {
    centerForm_(*this);
    txtProfileName.SetText(state_.Cell(gEditProfile, kProfileName));
    txtStagingDir.SetText(state_.Cell(gEditProfile, kProfileStagingDir));
    txtStowholdDir.SetText(state_.Cell(gEditProfile, kProfileStowholdDir));
    txtMSFSDir.SetText(state_.Cell(gEditProfile, kProfileMSFSDir));
}

// Every check runs and shows its own messages; the editor stays open with the corrected texts
// unless all of them passed.
void frmLocationProfileModify::cmdAccept_Click() {
    // Done before the checks, so that they, the conflict test and the stored row all work on the
    // same text.
    for (ui::TextBox* box : {&txtStagingDir, &txtStowholdDir, &txtMSFSDir}) {
        box->SetText(store::AddTrailingBackslash(box->Text()));
    }
    // A good name adds 0 and a bad one takes points off. The directories add at most 3, so they
    // can't make up for it: one duplicate name gives -1 + 3 = 2, and the editor stays open.
    int score = NameScore();
    if (checks_.CheckStagingDir(txtStagingDir.Text(), true)) {
        ++score;
    }
    if (checks_.CheckStowholdDir(txtStowholdDir.Text())) {
        ++score;
    }
    if (checks_.CheckMSFSDir(txtMSFSDir.Text())) {
        ++score;
    }
    if (score != kFullScore) {
        return;
    }
    // Compared only once each directory has passed by itself; each conflict gets its own box, and
    // a single one keeps the editor open.
    const std::vector<std::string> conflicts = LocationConflicts(
        txtStagingDir.Text(), txtStowholdDir.Text(), txtMSFSDir.Text(), locations_.gAppDir);
    for (const std::string& conflict : conflicts) {
        Show(conflict.c_str());
    }
    if (!conflicts.empty()) {
        return;
    }
    state_.Cell(gEditProfile, kProfileName) = txtProfileName.Text();
    state_.Cell(gEditProfile, kProfileStagingDir) = txtStagingDir.Text();
    state_.Cell(gEditProfile, kProfileStowholdDir) = txtStowholdDir.Text();
    state_.Cell(gEditProfile, kProfileMSFSDir) = txtMSFSDir.Text();
    forms_.Unload(*this);
}

int frmLocationProfileModify::NameScore() {
    // Trimmed in the box itself, so the name compared here is also the one that is stored; a name
    // of spaces alone counts as missing.
    txtProfileName.SetText(TrimBlanks(txtProfileName.Text()));
    const std::string& name = txtProfileName.Text();
    if (name.empty()) {
        Show(kProfileNameMissingMessage);
        return -1;
    }
    const std::string lowerName = platform::LowerCase(name);
    int score = 0;
    for (int row = 0; row < kProfileCount; ++row) {
        // The edited row is skipped, or saving it under its own name would count as a duplicate.
        // Every other row with the name shows a message: two of them give -2.
        if (row != gEditProfile &&
            platform::LowerCase(state_.Cell(row, kProfileName)) == lowerName) {
            Show(kProfileNameTakenMessage);
            --score;
        }
    }
    return score;
}

// The first package of the row stays; a free row is not saved.
void frmLocationProfileModify::cmdClear_Click() {
    for (ProfileColumn column :
         {kProfileName, kProfileStagingDir, kProfileStowholdDir, kProfileMSFSDir}) {
        // Takes effect at once, whatever the boxes hold. With its name empty, the row is left out
        // of the Locations dialog's list.
        state_.Cell(gEditProfile, column).clear();
    }
    forms_.Unload(*this);
}

void frmLocationProfileModify::cmdCancel_Click() {
    forms_.Unload(*this);
}

void frmLocationProfileModify::cmdStagingDir_Click() {
    Browse(txtStagingDir);
}

void frmLocationProfileModify::cmdStowholdDir_Click() {
    Browse(txtStowholdDir);
}

void frmLocationProfileModify::cmdMSFSDir_Click() {
    Browse(txtMSFSDir);
}

// Writes the result back without asking whether a directory was picked: frmDirSelect answers a
// cancel with its start directory.
void frmLocationProfileModify::Browse(ui::TextBox& box) {
    picker_.BrowseForDirectory(box.Text());
    box.SetText(picker_.Selection().gDirSelectResult);
}

void frmLocationProfileModify::Show(const char* message) {
    prompter_.MsgBox(message, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
}

} // namespace settings
