#pragma once

#include "ui/Controls.h"

#include <functional>

namespace app {

// The first window of the program: the title artwork and the version, shown while the main
// window loads.
class frmSplash : public ui::Form {
public:
    frmSplash();

    ui::Shape Shape1{*this, "Shape1", {120, 120, 8052, 2292}};
    ui::Image Image1{*this, "Image1", {120, 240, 7830, 2145}, true};
    ui::Label lblVersion{*this, "lblVersion", {360, 2160, 2415, 375}, "Version"};
    ui::Label lblLoading{*this, "lblLoading", {3720, 2160, 1935, 255}, "Loading . . ."};
    ui::Timer Timer1{*this, "Timer1", 1};

    // Centres the window on the screen; called first by Form_Load.
    std::function<void(ui::Form&)> CenterForm;
    // Shows the main window, modeless.
    std::function<void()> ShowMainWindow;

    void Form_Load() override;
    void Timer1_Timer();
};

} // namespace app
