#pragma once

#include "ui/Controls.h"
#include "ui/Forms.h"

#include <functional>

namespace transfers {

class GaugeCrosscheck;

// The gauge crosscheck report after an install or on request, for the installed package;
// it computes the report when it loads and closes on OK.
class frmInstallStatus : public ui::Form {
public:
    using CenterFormFunction = std::function<void(ui::Form&)>;

    frmInstallStatus(GaugeCrosscheck& crosscheck, ui::Forms& forms, CenterFormFunction centerForm);

    ui::TextBox txtInstallStatus{*this, "txtInstallStatus", {120, 120, 4455, 2895}};
    ui::Button cmdOK{*this, "cmdOK", {120, 3120, 4455, 495}, "OK"};

    void Form_Load() override;
    void cmdOK_Click();

private:
    GaugeCrosscheck& crosscheck_;
    ui::Forms& forms_;
    CenterFormFunction centerForm_;
};

} // namespace transfers
