#pragma once

#include "images/DIBSection.h"
#include "platform/FileSystem.h"

#include <stdexcept>
#include <string>

namespace images {

inline constexpr int kJpegErrorNumber = 26001;

// The encoder failed; Number() is always kJpegErrorNumber, the text names the encoder's code.
class JpegError : public std::runtime_error {
public:
    explicit JpegError(const std::string& description) : std::runtime_error(description) {}
    int Number() const { return kJpegErrorNumber; }
};

// Writes the section's pixels as a JPEG file of the quality (1 to 100). An existing file of
// that name is replaced and the new one keeps its attributes and time stamp. Throws JpegError
// when encoding fails, platform::FileError when the file cannot be written; an existing file
// then stays as it was.
bool SaveDibAsJpeg(platform::FileSystem& fileSystem, const clsDIBSection& dib,
                   const std::string& jpegFile, int quality);

} // namespace images
