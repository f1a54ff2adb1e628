#pragma once

#include "settings/CenterFormFunction.h"
#include "settings/SettingsState.h"
#include "settings/frmLocationProfileModify.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

namespace settings {

// The names of the ten profile rows, each with a button that opens the editor on it. The
// profile in use is changed only through the Locations dialog.
class frmLocationProfiles : public ui::Form {
public:
    frmLocationProfiles(SettingsState& state, frmLocationProfileModify& editor, ui::Forms& forms,
                        ui::Prompter& prompter, CenterFormFunction centerForm);

    ui::Button OKButton{*this, "OKButton", {120, 6360, 1575, 375}, "OK"};
    ui::ControlArray<ui::TextBox> txtLocationProfile{
        0, kProfileCount - 1, *this, "txtLocationProfile", ui::Rect{120, 360, 4695, 315}};
    ui::ControlArray<ui::Button> cmdModifyProfile{
        0, kProfileCount - 1, *this, "cmdModifyProfile", ui::Rect{5040, 360, 1095, 375}, "Modify"};
    ui::Label Label1{*this, "Label1", {120, 120, 3255, 255}, "Profile Names"};

    void Form_Load() override;
    void cmdModifyProfile_Click(int index);
    void OKButton_Click();

private:
    void ShowProfileNames();

    SettingsState& state_;
    frmLocationProfileModify& editor_;
    ui::Forms& forms_;
    ui::Prompter& prompter_;
    CenterFormFunction centerForm_;
};

} // namespace settings
