#pragma once

#include "platform/Screen.h"
#include "ui/Form.h"

namespace app {

// Places windows in the middle of the screen; Left is set before Top. One serves every
// window that opens centred; the screen must outlive it.
class FormCentring {
public:
    explicit FormCentring(const platform::Screen& screen) : screen_(&screen) {}

    void operator()(ui::Form& form) const;

private:
    const platform::Screen* screen_;
};

} // namespace app
