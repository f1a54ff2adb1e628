#pragma once

#include "settings/CenterFormFunction.h"
#include "settings/DirectoryChecks.h"
#include "settings/DirectoryPicker.h"
#include "settings/SettingsState.h"
#include "store/Locations.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

namespace settings {

// The editor of one profile row that is not in use: adds a profile in a free row, changes
// one or deletes it. A row is stored only when its name is new and its three directories
// pass the location checks and would not destroy one another.
class frmLocationProfileModify : public ui::Form {
public:
    frmLocationProfileModify(SettingsState& state, const store::Locations& locations,
                             DirectoryChecks& checks, DirectoryPicker& picker, ui::Forms& forms,
                             ui::Prompter& prompter, CenterFormFunction centerForm);

    // The row the editor works on, 0 to 9; set before it is shown.
    int gEditProfile = 0;

    ui::TextBox txtProfileName{*this, "txtProfileName", {120, 360, 4695, 315}};
    ui::TextBox txtStagingDir{*this, "txtStagingDir", {120, 1080, 4692, 315}};
    ui::TextBox txtStowholdDir{*this, "txtStowholdDir", {120, 1800, 4692, 315}};
    ui::TextBox txtMSFSDir{*this, "txtMSFSDir", {120, 2520, 4692, 315}};
    ui::Button cmdAccept{*this, "cmdAccept", {120, 3000, 1212, 372}, "&OK"};
    ui::Button cmdClear{*this, "cmdClear", {1560, 3000, 1215, 375}, "Delete"};
    ui::Button cmdCancel{*this, "cmdCancel", {3600, 3000, 1215, 375}, "Cancel"};
    ui::Button cmdStagingDir{*this, "cmdStagingDir", {4920, 1080, 852, 375}, "Browse"};
    ui::Button cmdStowholdDir{*this, "cmdStowholdDir", {4920, 1800, 852, 375}, "Browse"};
    ui::Button cmdMSFSDir{*this, "cmdMSFSDir", {4920, 2520, 852, 375}, "Browse"};
    ui::Label Label2{
        *this, "Label2", {120, 2280, 4215, 255}, "MS Flight Sim directory (i.e. c:\\fs2002)"};
    ui::Label lblStowholdDir{
        *this, "lblStowholdDir", {120, 1560, 3615, 255}, "Stowhold directory (i.e. c:\\stowhold)"};
    ui::Label lblStagingDir{
        *this, "lblStagingDir", {120, 840, 3495, 255}, "Staging directory (i.e. c:\\staging)"};
    ui::Label Label1{*this, "Label1", {120, 120, 4695, 255}, "Profile Name"};

    void Form_Load() override;
    void cmdAccept_Click();
    void cmdClear_Click();
    void cmdCancel_Click();
    void cmdStagingDir_Click();
    void cmdStowholdDir_Click();
    void cmdMSFSDir_Click();

private:
    void Browse(ui::TextBox& box);
    // One point off for a missing name and for each other row that carries it.
    int NameScore();
    void Show(const char* message);

    SettingsState& state_;
    const store::Locations& locations_;
    DirectoryChecks& checks_;
    DirectoryPicker& picker_;
    ui::Forms& forms_;
    ui::Prompter& prompter_;
    CenterFormFunction centerForm_;
};

} // namespace settings
