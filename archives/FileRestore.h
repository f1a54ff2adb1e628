#pragma once

#include <string>

namespace archives {

// The restoring of a .bmp or .gau file that is stored compressed, as copies out of the
// collection call it.
class FileRestore {
public:
    virtual ~FileRestore() = default;

    // 0 when path was a valid ZIP archive and, unless testOnly, has been restored in place;
    // otherwise the unzip code, and the file stays as it was. An empty path answers 0.
    virtual int UnzipInPlace(const std::string& path, bool testOnly) = 0;
    // True when the file is no archive afterwards: it was none, or it was restored. A file
    // that stays compressed has been reported.
    virtual bool RestoreInPlace(const std::string& path) = 0;
};

} // namespace archives
