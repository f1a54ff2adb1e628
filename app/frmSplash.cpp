#include "app/frmSplash.h"

#include "app/ProgramVersion.h"

namespace app {

frmSplash::frmSplash() : Form("frmSplash", ui::BorderStyle::None, {8310, 2535}) {
    SetBackColor({0, 0, 192});
    SetShowInTaskbar(false);
    Image1.SetPicture(ui::Picture::FromResource(":/images/splash-title.png"));
    Shape1.SetBorderColor({255, 255, 0});
    for (ui::Label* label : {&lblVersion, &lblLoading}) {
        label->SetForeColor({255, 255, 0});
        label->SetFont({"MS Sans Serif", 9.75, true});
    }
    Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void frmSplash::Form_Load() {
    if (CenterForm) {
        CenterForm(*this);
    }
    lblVersion.SetCaption("Version " + std::to_string(kVersionMajor) + "." +
                          std::to_string(kVersionMinor));
}

// The timer keeps running until the splash window is unloaded; a tick while the main window
// is already loaded only shows that window again.
void frmSplash::Timer1_Timer() {
    if (ShowMainWindow) {
        ShowMainWindow();
    }
}

} // namespace app
