/*
 * Builds the compression marker's line and the messages for failed unzipping, restoring and
 * zipping by joining fixed text with the caller's values; codes go in as plain numbers.
 */
#include "archives/CompressionTexts.h"

namespace archives {

// A size of 12 gives a line that begins "12 Meg have been compressed."
std::string CompressionMarkerText(int packageSizeMb) {
    return std::to_string(packageSizeMb) +
           " Meg have been compressed.  All files with .bmp and .gau extentions have been "
           "compressed by Stowhold Manager.  Please do not remove this file.\r\n";
}

std::string UnzipProblemMessage(const std::string& path, int code) {
    return "There was a problem unzipping file " + path + ".  It may be corrupt. (code " +
           std::to_string(code) + ")";
}

std::string RestoreProblemMessage(const std::string& path, const std::string& reason) {
    return "There was a problem restoring file " + path + " (" + reason +
           ").  It stays compressed.";
}

std::string ZipProblemMessage(const std::string& path, int code) {
    return "There was a problem zipping file " + path + ". (code " + std::to_string(code) + ")";
}

} // namespace archives
