#pragma once

namespace archives {

// The complete options of one unzip run; nothing carries over from one run to the next.
// Stored folders are always recreated below the target directory.
struct UnzipOptions {
    bool testOnly = false;
    // Ask before an existing file is overwritten.
    bool promptToOverwrite = false;
    // Overwrite existing files without asking; with neither flag they are kept.
    bool overwriteWithoutAsking = false;
};

// The test whether a file is a valid archive: every member read to its end, nothing written.
inline constexpr UnzipOptions kTestOfFile{true, false, true};
// Unpacking a downloaded archive into Staging, asking before each overwrite.
inline constexpr UnzipOptions kIntoStaging{false, true, false};

} // namespace archives
