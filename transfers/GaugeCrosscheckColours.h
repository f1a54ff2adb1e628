#pragma once

#include "transfers/GaugeCrosscheckReport.h"
#include "ui/TextBox.h"

namespace transfers {

inline constexpr ui::Rgb kReportBack{0, 0, 0};
inline constexpr ui::Rgb kReportText{0, 255, 0};
inline constexpr ui::Rgb kReportWarningBack{255, 255, 0};

// Green bold text on black, several lines, scrolled both ways.
void StyleReportBox(ui::TextBox& box);
// The report's text; a warning turns the box yellow.
void ShowReport(ui::TextBox& box, const CrosscheckReport& report);

} // namespace transfers
