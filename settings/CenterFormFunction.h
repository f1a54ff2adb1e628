#pragma once

#include "ui/Form.h"

#include <functional>

namespace settings {

// Places a dialog on the screen when it loads; the session gives the one it uses.
using CenterFormFunction = std::function<void(ui::Form&)>;

inline constexpr ui::Rgb kDialogBoxColor{255, 255, 192};

} // namespace settings
