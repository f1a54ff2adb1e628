#pragma once

#include <string>

namespace transfers {

// Restores a stored .bmp or .gau file that is kept compressed, in place; an ordinary file
// stays as it is. Problems are reported by the restore itself.
class CompressedFileRestore {
public:
    virtual ~CompressedFileRestore() = default;

    // False when the file stays compressed (the restore has said why).
    virtual bool Restore(const std::string& path) = 0;
};

} // namespace transfers
