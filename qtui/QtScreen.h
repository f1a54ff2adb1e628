#pragma once

#include "platform/Screen.h"

namespace qtui {

// The primary screen's size in twips, at the screen's logical DPI; read at every call, so a
// change of resolution is seen.
class QtScreen : public platform::Screen {
public:
    int WidthTwips() const override;
    int HeightTwips() const override;
};

// The logical DPI of the primary screen (96 when there is none).
double ScreenDpi();

} // namespace qtui
