#pragma once

#include "images/ClipboardPicture.h"

#include <cstdint>
#include <vector>

namespace images {

// A 24-bit bitmap section: blue, green, red bytes, rows bottom-up, each row padded to a
// multiple of 4 bytes. Empty (no pixels, size 0) until Create succeeds.
class clsDIBSection {
public:
    // Frees what the section held, then makes a section of the size with all pixels black.
    bool Create(int lWidth, int lHeight);
    // Makes a section of the picture's size holding its pixels.
    void CreateFromPicture(const RgbPicture& picture);
    void ClearUp();

    int BytesPerScanLine() const { return (width_ * 3 + 3) & ~3; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::uint8_t* DIBSectionBitsPtr() const { return bits_.empty() ? nullptr : bits_.data(); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bits_;
};

} // namespace images
