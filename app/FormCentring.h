#pragma once

#include "platform/Screen.h"
#include "ui/Form.h"

namespace app {

// Places a window in the middle of the screen; Left is set before Top.
void CenterForm(ui::Form& form, const platform::Screen& screen);

} // namespace app
