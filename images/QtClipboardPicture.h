#pragma once

#include "images/ClipboardPicture.h"

namespace images {

// The clipboard of the running Qt GUI application; without one it holds no picture.
class QtClipboardPicture : public ClipboardPicture {
public:
    std::optional<RgbPicture> TakePicture() override;
};

} // namespace images
