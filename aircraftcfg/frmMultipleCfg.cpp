/*
 * Asks the user to pick one row of a list and keeps the choice for the caller to read through
 * ChosenRow.
 */
#include "aircraftcfg/frmMultipleCfg.h"

namespace aircraftcfg {

namespace {

constexpr ui::Rgb kLightYellow{255, 255, 192};

} // namespace

frmMultipleCfg::frmMultipleCfg(Services services)
    : Form("frmMultipleCfg", ui::BorderStyle::FixedDialog, {7200, 3780},
           "Select Aircraft Configuration"),
      s_(std::move(services)) {
    lstConfigs.SetBackColor(kLightYellow);
    cmdOK.SetDefault(true);
    cmdOK.OnClick = [this] { cmdOK_Click(); };
    lstConfigs.OnDblClick = [this] { cmdOK_Click(); };
}

void frmMultipleCfg::Form_Load() {
    // Clears the choice of an earlier showing, so closing without OK leaves 0.
    chosenRow_ = 0;
    s_.centerForm(*this);
}

void frmMultipleCfg::cmdOK_Click() {
    if (lstConfigs.ListIndex() < 0) {
        s_.prompter.MsgBox(kPickConfigurationMessage, ui::MsgButtons::OK, ui::MsgIcon::None);
        return;
    }
    // ListIndex is -1 without a selection and 0 for the first item, which becomes row 1.
    chosenRow_ = lstConfigs.ListIndex() + 1;
    s_.deleteImportName();
    s_.forms.Unload(*this);
}

} // namespace aircraftcfg
