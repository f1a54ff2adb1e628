#pragma once

#include <string>

namespace store {

// Loads a file as the picture of the main window's image box. A rejected file leaves the
// image box showing what it showed before.
class PictureTest {
public:
    virtual ~PictureTest() = default;

    // True when the picture loader accepted the file.
    virtual bool LoadImageBoxPicture(const std::string& path) = 0;
};

} // namespace store
