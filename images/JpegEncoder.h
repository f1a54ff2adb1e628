#pragma once

#include "images/DIBSection.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace images {

inline constexpr int kJpegErrorNumber = 26001;

// The encoder failed; Number() is always kJpegErrorNumber, the text names the encoder's code.
class JpegError : public std::runtime_error {
public:
    explicit JpegError(const std::string& description) : std::runtime_error(description) {}
    int Number() const { return kJpegErrorNumber; }
};

// Takes the encoded bytes piece by piece as the encoder produces them. It may throw; the
// encoding then stops with a JpegError.
using JpegOutput = std::function<void(std::string_view bytes)>;

// Encodes the section's pixels (24-bit, rows bottom-up) as a JPEG of the quality (1 to 100).
// Throws JpegError when encoding fails; nothing the encoder held is left behind.
void EncodeJpeg(const clsDIBSection& dib, int quality, const JpegOutput& output);

} // namespace images
