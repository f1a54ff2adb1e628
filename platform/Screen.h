#pragma once

namespace platform {

// 1440 twips are one logical inch.
inline constexpr int kTwipsPerInch = 1440;

// The size of the screen the windows are placed on, in twips.
class Screen {
public:
    virtual ~Screen() = default;
    virtual int WidthTwips() const = 0;
    virtual int HeightTwips() const = 0;
};

// A screen of a given size, for tests and for running without a display.
class FixedScreen : public Screen {
public:
    FixedScreen(int widthTwips, int heightTwips)
        : widthTwips_(widthTwips), heightTwips_(heightTwips) {}
    int WidthTwips() const override { return widthTwips_; }
    int HeightTwips() const override { return heightTwips_; }

private:
    int widthTwips_;
    int heightTwips_;
};

} // namespace platform
