/*
 * Converts through inches: at 96 dpi, 100 twips give 6.67, rounded to 7 pixels.
 */
#include "ui/Twips.h"

#include <cmath>

namespace ui {

int TwipsToPixels(int twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

int PixelsToTwips(int pixels, double dpi) {
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / dpi));
}

} // namespace ui
