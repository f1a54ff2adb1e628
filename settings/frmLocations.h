/*
 * Declares a dialog whose controls are public members built with the form as their owner, while
 * the values they show live in the SettingsState and store::Locations it refers to. The
 * constructor ties the click events to the handlers, Form_Load fills the controls, and
 * cmdAccept_Click writes the result back.
 */
#pragma once

#include "settings/CenterFormFunction.h"
#include "settings/DirectoryPicker.h"
#include "settings/SettingsState.h"
#include "store/Locations.h"
#include "ui/Controls.h"
#include "ui/Forms.h"

namespace settings {

// The Locations dialog: the profile to work with, its three directories and the
// ask-for-locations option. It only hands its values over; LocationValidation decides
// whether they can be used.
class frmLocations : public ui::Form {
public:
    // The state, locations, forms and picker are kept by reference and must outlive the dialog.
    frmLocations(SettingsState& state, store::Locations& locations, ui::Forms& forms,
                 DirectoryPicker& picker, CenterFormFunction centerForm);

    // The three boxes are free text: a picked profile only fills them, and they may then differ
    // from its row.
    ui::TextBox txtStagingDir{*this, "txtStagingDir", {120, 1080, 4695, 315}};
    ui::TextBox txtStowholdDir{*this, "txtStowholdDir", {120, 1800, 4695, 315}};
    ui::TextBox txtMSFSDir{*this, "txtMSFSDir", {120, 2520, 4695, 315}};
    ui::Button cmdAccept{*this, "cmdAccept", {120, 3000, 1212, 372}, "&OK"};
    ui::CheckBox chkAskForLocations{*this,
                                    "chkAskForLocations",
                                    {120, 3600, 5055, 255},
                                    "Ask for Locations every time Stowhold Manager starts."};
    ui::Button cmdStagingDir{*this, "cmdStagingDir", {4920, 1080, 852, 375}, "Browse"};
    ui::Button cmdStowholdDir{*this, "cmdStowholdDir", {4920, 1800, 852, 375}, "Browse"};
    ui::Button cmdMSFSDir{*this, "cmdMSFSDir", {4920, 2520, 852, 375}, "Browse"};
    ui::Label lblStagingDir{
        *this, "lblStagingDir", {120, 840, 3615, 255}, "Staging directory (i.e. c:\\staging)"};
    ui::Label lblStowholdDir{
        *this, "lblStowholdDir", {120, 1560, 3735, 255}, "Stowhold directory (i.e. c:\\stowhold)"};
    ui::Label Label2{
        *this, "Label2", {120, 2280, 4215, 255}, "MS Flight Sim directory (i.e. c:\\fs2002)"};
    // This style takes no typed text, which lets the handlers look the picked name up among the
    // rows.
    ui::ComboBox cboLocationProfile{
        *this, "cboLocationProfile", {120, 360, 4695, 315}, ui::ComboStyle::DropDownList};
    ui::Label Label1{*this, "Label1", {120, 120, 1215, 255}, "Profile"};

    void Form_Load() override;
    void cboLocationProfile_Click();
    // Stores the option on each click, without waiting for OK.
    void chkAskForLocations_Click();
    void cmdStagingDir_Click();
    void cmdStowholdDir_Click();
    void cmdMSFSDir_Click();
    void cmdAccept_Click();

private:
    void Browse(ui::TextBox& box);

    // Only gCurrentProfile and gAskForLocations are written here; the profile rows are just read.
    SettingsState& state_;
    store::Locations& locations_;
    ui::Forms& forms_;
    DirectoryPicker& picker_;
    CenterFormFunction centerForm_;
};

} // namespace settings
