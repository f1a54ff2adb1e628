/*
 * Builds the bottom-up, padded BGR pixel block from a top-down, unpadded RGB picture. An unusable
 * size or a picture with too few pixel bytes leaves the section empty.
 */
#include "images/DIBSection.h"

#include <cstddef>
#include <limits>

namespace images {

namespace {

// Larger sections than this are refused, as the system refuses sections it cannot map.
constexpr std::size_t kMaxSectionBytes = std::size_t{1} << 30;

} // namespace

bool clsDIBSection::Create(int lWidth, int lHeight) {
    ClearUp();
    // The width limit keeps width * 3 + 3 within int, which BytesPerScanLine relies on.
    if (lWidth <= 0 || lHeight <= 0 || lWidth > std::numeric_limits<int>::max() / 3 - 1) {
        return false;
    }
    // Rounds up to a multiple of 4: width 5 gives 15 + 3 = 18, masked to 16.
    const std::size_t rowBytes = (static_cast<std::size_t>(lWidth) * 3 + 3) & ~std::size_t{3};
    // Dividing the limit avoids a product that could overflow.
    if (rowBytes > kMaxSectionBytes / static_cast<std::size_t>(lHeight)) {
        return false;
    }
    bits_.assign(rowBytes * static_cast<std::size_t>(lHeight), 0);
    width_ = lWidth;
    height_ = lHeight;
    return true;
}

void clsDIBSection::CreateFromPicture(const RgbPicture& picture) {
    const std::size_t sourceRow = static_cast<std::size_t>(picture.width) * 3;
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < sourceRow * static_cast<std::size_t>(picture.height)) {
        ClearUp();
        return;
    }
    if (!Create(picture.width, picture.height)) {
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(BytesPerScanLine());
    for (int row = 0; row < height_; ++row) {
        // Rows swap ends: with height 3, source row 0 lands in target row 2. Padding bytes keep
        // the zeros from Create.
        const std::uint8_t* source =
            picture.pixels.data() + sourceRow * static_cast<std::size_t>(row);
        std::uint8_t* target =
            bits_.data() + rowBytes * static_cast<std::size_t>(height_ - 1 - row);
        for (int x = 0; x < width_; ++x) {
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
            source += 3;
            target += 3;
        }
    }
}

void clsDIBSection::ClearUp() {
    width_ = 0;
    height_ = 0;
    bits_.clear();
    bits_.shrink_to_fit();
}

} // namespace images
