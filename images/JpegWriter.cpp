/*
 * Gathers the whole JPEG in memory and only then touches the target file, so a failed encoding
 * leaves the disk as it was.
 */
#include "images/JpegWriter.h"

namespace images {

bool SaveDibAsJpeg(platform::FileSystem& fileSystem, const clsDIBSection& dib,
                   const std::string& jpegFile, int quality) {
    std::string bytes;
    EncodeJpeg(dib, quality, [&bytes](std::string_view piece) { bytes.append(piece); });
    // Read before the replacement, because afterwards the old file's attributes and time stamp can
    // no longer be asked for.
    const bool replacing = fileSystem.IsFile(jpegFile);
    std::uint32_t attributes = platform::kAttrNormal;
    platform::FileTime modified;
    if (replacing) {
        attributes = fileSystem.GetAttributes(jpegFile);
        modified = fileSystem.GetModifiedTime(jpegFile);
    }
    fileSystem.ReplaceFile(jpegFile, bytes);
    if (replacing) {
        fileSystem.SetModifiedTime(jpegFile, modified);
        fileSystem.SetAttributes(jpegFile, attributes);
    }
    return true;
}

} // namespace images
