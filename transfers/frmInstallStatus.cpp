/*
 * Shows the crosscheck's install report in a fixed dialog. Form_Load centres the form and then
 * fetches the text, so each load shows a newly requested report.
 */
#include "transfers/frmInstallStatus.h"

#include "transfers/GaugeCrosscheck.h"
#include "transfers/GaugeCrosscheckColours.h"

namespace transfers {

frmInstallStatus::frmInstallStatus(GaugeCrosscheck& crosscheck, ui::Forms& forms,
                                   CenterFormFunction centerForm)
    : Form("frmInstallStatus", ui::BorderStyle::FixedDialog, {4680, 3765}, "Gauge Crosscheck"),
      crosscheck_(crosscheck), forms_(forms), centerForm_(std::move(centerForm)) {
    StyleReportBox(txtInstallStatus);
    // OK takes both keyboard roles, since closing is all there is to choose.
    cmdOK.SetDefault(true);
    cmdOK.SetCancel(true);
    cmdOK.OnClick = [this] { cmdOK_Click(); };
}

void frmInstallStatus::Form_Load() {
    centerForm_(*this);
    ShowReport(txtInstallStatus, crosscheck_.InstallReport());
}

void frmInstallStatus::cmdOK_Click() {
    forms_.Unload(*this);
}

} // namespace transfers
