#pragma once

#include "platform/FileSystem.h"
#include "store/PackageDisplay.h"
#include "store/PictureTest.h"

#include <string>

namespace images {

// The picture loader of the main window's image box: a file that decodes as a picture is
// shown there; any other leaves the image box as it was.
class ImageBoxPictureLoader : public store::PictureTest {
public:
    ImageBoxPictureLoader(platform::FileSystem& fileSystem, store::PackageDisplay& display)
        : fileSystem_(fileSystem), display_(display) {}

    bool LoadImageBoxPicture(const std::string& path) override;

private:
    platform::FileSystem& fileSystem_;
    store::PackageDisplay& display_;
};

// Whether the file at the host path decodes as a picture, whatever its name says.
bool DecodesAsPicture(const std::string& hostPath);

} // namespace images
