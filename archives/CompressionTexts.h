#pragma once

#include <string>

namespace archives {

inline constexpr const char* kCompressionMarkerName = "SX_Compression.txt";

// The one line of the compression marker, with its CR LF.
std::string CompressionMarkerText(int packageSizeMb);

// "There was a problem unzipping file <path>.  It may be corrupt. (code <n>)"
std::string UnzipProblemMessage(const std::string& path, int code);
// "There was a problem restoring file <path> (<reason>).  It stays compressed."
std::string RestoreProblemMessage(const std::string& path, const std::string& reason);
// "There was a problem zipping file <path>. (code <n>)"
std::string ZipProblemMessage(const std::string& path, int code);

} // namespace archives
