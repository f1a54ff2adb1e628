#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace images {

// A picture as 24-bit pixels: red, green, blue bytes, rows top-down without padding.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// The clipboard of the desktop the program runs on.
class ClipboardPicture {
public:
    virtual ~ClipboardPicture() = default;

    // The clipboard's bitmap; nothing when the clipboard holds no picture.
    virtual std::optional<RgbPicture> TakePicture() = 0;
};

} // namespace images
