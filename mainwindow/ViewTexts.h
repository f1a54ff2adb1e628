/*
 * Holds the captions and messages of the two views.
 */
#pragma once

namespace mainwindow {

// The two headers also serve as state: HeaderShows compares the label's caption with them, and
// Refresh picks the view by the result.
inline constexpr const char* kStowholdHeader = "S T O W H O L D";
inline constexpr const char* kStagingHeader = "S T A G I N G";

// OK shows Staging again, which repeats the count. Cancel leads to the next question, and No there
// to the closing text and the program's end.
inline constexpr const char* kSeveralAircraftCfgQuestion =
    "More than one aircraft configuration file (aircraft.cfg) was detected in the Staging "
    "Directory.  Stowhold Manager can only handle one aircraft configuration file at a time.  "
    "Please remove the components for the other aircraft from the Staging directory so that "
    "only one is left and hit 'OK' to continue.  For your convenience a Minimized Windows "
    "Explorer session has been opened to the Staging directory.";
inline constexpr const char* kClearStagingOfSeveralQuestion =
    "Stowhold Manager cannot handle more than one aircraft.cfg in the Staging directory.  Would "
    "you like to remove all files from the Staging directory?";
inline constexpr const char* kSeveralAircraftCfgEnd =
    "Stowhold Manager will now terminate since it cannot handle more than one aircraft.cfg "
    "file in the Staging directory";
inline constexpr const char* kSelectPackageFirst = "Please select a package in the Stowhold first.";
// Looked for directly in Staging; its first line is proposed as the package name.
inline constexpr const char* kImportNameFile = "SX_MSFSImportName.txt";

} // namespace mainwindow
