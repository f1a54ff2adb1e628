#pragma once

namespace ui {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr double kStandardDpi = 96.0; // 15 twips per pixel

// Rounded to the nearest whole unit, halves away from zero.
int TwipsToPixels(int twips, double dpi = kStandardDpi);
int PixelsToTwips(int pixels, double dpi = kStandardDpi);

} // namespace ui
