#pragma once

#include <string>

namespace store {

// Whether a stored .bmp or .gau file is kept compressed: UnzipInPlace in its test-only
// mode, which changes nothing.
class CompressionTest {
public:
    virtual ~CompressionTest() = default;

    // 0 when the file is a valid ZIP archive, otherwise the unzip code.
    virtual int UnzipInPlaceTestOnly(const std::string& path) = 0;
};

} // namespace store
