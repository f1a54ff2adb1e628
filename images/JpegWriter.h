#pragma once

#include "images/DIBSection.h"
#include "images/JpegEncoder.h"
#include "platform/FileSystem.h"

#include <string>

namespace images {

// Writes the section's pixels as a JPEG file of the quality (1 to 100). An existing file of
// that name is replaced and the new one keeps its attributes and time stamp. Throws JpegError
// when encoding fails, platform::FileError when the file cannot be written; an existing file
// then stays as it was.
bool SaveDibAsJpeg(platform::FileSystem& fileSystem, const clsDIBSection& dib,
                   const std::string& jpegFile, int quality);

} // namespace images
