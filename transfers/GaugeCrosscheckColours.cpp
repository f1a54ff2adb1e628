/*
 * Dresses the text box of a crosscheck report: StyleReportBox sets the normal look, and ShowReport
 * replaces only the background for a warning, so the styling has to come first.
 */
#include "transfers/GaugeCrosscheckColours.h"

namespace transfers {

void StyleReportBox(ui::TextBox& box) {
    box.SetMultiLine(true);
    box.SetScrollBars(ui::ScrollBars::Both);
    box.SetBackColor(kReportBack);
    box.SetForeColor(kReportText);
    box.SetFont({"MS Sans Serif", 8.25, true});
}

void ShowReport(ui::TextBox& box, const CrosscheckReport& report) {
    if (report.warning) {
        box.SetBackColor(kReportWarningBack);
    }
    box.SetText(report.text);
}

} // namespace transfers
