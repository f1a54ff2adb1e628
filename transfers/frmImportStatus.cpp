/*
 * Shows the crosscheck's import report in a fixed dialog. The constructor only styles the box and
 * wires OK; the report is requested in Form_Load, so building the form computes nothing.
 */
#include "transfers/frmImportStatus.h"

#include "transfers/GaugeCrosscheck.h"
#include "transfers/GaugeCrosscheckColours.h"

namespace transfers {

frmImportStatus::frmImportStatus(GaugeCrosscheck& crosscheck, ui::Forms& forms,
                                 CenterFormFunction centerForm)
    : Form("frmImportStatus", ui::BorderStyle::FixedDialog, {4710, 3750}, "Gauge Crosscheck"),
      crosscheck_(crosscheck), forms_(forms), centerForm_(std::move(centerForm)) {
    StyleReportBox(txtImportStatus);
    cmdOK.SetDefault(true);
    // With both roles on one button, Enter and Esc close the dialog alike.
    cmdOK.SetCancel(true);
    cmdOK.OnClick = [this] { cmdOK_Click(); };
}

void frmImportStatus::Form_Load() {
    centerForm_(*this);
    ShowReport(txtImportStatus, crosscheck_.ImportReport());
}

void frmImportStatus::cmdOK_Click() {
    forms_.Unload(*this);
}

} // namespace transfers
