/*
 * The wording of the message boxes raised while the locations are entered and checked.
 * DirectoryChecks shows those about a single directory, LocationConflicts returns those about two
 * directories that clash, and ValidateLocations asks whether to go on. The three questions are
 * shown with Yes and No, the other messages with OK alone.
 */
#pragma once

namespace settings {

inline constexpr const char* kStagingEmptyMessage =
    "Please enter a valid directory for the Staging location (i.e. c:\\staging).";
// Shown for a text under four characters, and for a missing directory that does not start with a
// drive root such as "c:\".
inline constexpr const char* kStagingInvalidMessage =
    "The directory you specified for the Staging location is invalid.  Please use browser or "
    "enter the directory in the proper format (i.e. c:\\staging).";
// Any answer but Yes fails the check without a further message.
inline constexpr const char* kStagingCreateQuestion =
    "The directory you specified for the Staging location does not exist.  Create it now?";
// Used just when the check is asked for an empty directory, which ValidateLocations does when its
// dialog is forced.
inline constexpr const char* kStagingNotEmptyMessage =
    "You must specify an empty directory for the Staging location.";

inline constexpr const char* kStowholdEmptyMessage =
    "Please enter a valid directory for the Stowhold location (i.e. c:\\stowhold).";
inline constexpr const char* kStowholdInvalidMessage =
    "The directory you specified for the Stowhold location is invalid.  Please use browser or "
    "enter the directory in the proper format (i.e. c:\\stowhold).";
inline constexpr const char* kStowholdCreateQuestion =
    "The directory you specified for the Stowhold location does not exist.  Create it now?";

// Shared by Staging and Stowhold, both for an unmapped drive and for a creation that failed.
inline constexpr const char* kCreateDirectoryProblemMessage =
    "There was a problem creating the directory.  Please use Windows Explorer to create it.";

inline constexpr const char* kMSFSEmptyMessage =
    "Please enter a valid directory for your MSFS installation.";
// Covers a path that is too short, is no directory or cannot be listed. Unlike the other two
// locations, no creation is offered.
inline constexpr const char* kMSFSInvalidMessage =
    "The directory you specified for your MSFS installation is invalid.";
// Shown when the simulator's directory itself can be listed but "aircraft\" below it cannot.
inline constexpr const char* kMSFSNoAircraftMessage =
    "Cannot find an 'aircraft' subdirectory in the directory you specified for MSFS.  The "
    "directory you select must be the directory where you installed Flight Simulator.";

// Yes opens the locations dialog again; any other answer makes ValidateLocations return false.
inline constexpr const char* kContinueLocationEntryQuestion =
    "Continue location entry?  If 'No', Stowhold Manager will end since it needs valid "
    "directory locations to operate properly.";

// Locations that would destroy one another.
inline constexpr const char* kStagingIsStowholdMessage =
    "The Staging location and the Stowhold location must be different directories.  Please "
    "specify a separate directory for each (i.e. c:\\staging and c:\\stowhold).";
// For the very same directory; a simulator further down inside Staging gets
// kMSFSInsideStagingMessage.
inline constexpr const char* kStagingIsMSFSMessage =
    "The directory you specified for the Staging location is your MSFS installation.  Please "
    "specify a separate directory for the Staging location (i.e. c:\\staging).";
inline constexpr const char* kStowholdIsMSFSMessage =
    "The directory you specified for the Stowhold location is your MSFS installation.  Please "
    "specify a separate directory for the Stowhold location (i.e. c:\\stowhold).";
// For example Staging "c:\stowhold\staging\" with Stowhold "c:\stowhold\".
inline constexpr const char* kStagingInsideStowholdMessage =
    "The directory you specified for the Staging location is inside the Stowhold location.  "
    "Please specify a directory outside of the Stowhold location (i.e. c:\\staging).";
inline constexpr const char* kStowholdInsideStagingMessage =
    "The directory you specified for the Stowhold location is inside the Staging location.  "
    "Please specify a directory outside of the Staging location (i.e. c:\\stowhold).";
// Has no counterpart for Staging inside the simulator's directory, which is not a conflict.
inline constexpr const char* kMSFSInsideStagingMessage =
    "The directory you specified for your MSFS installation is inside the Staging location.  "
    "Please specify a Staging location outside of your MSFS installation (i.e. c:\\staging).";
inline constexpr const char* kMSFSInsideStowholdMessage =
    "The directory you specified for your MSFS installation is inside the Stowhold location.  "
    "Please specify a Stowhold location outside of your MSFS installation (i.e. c:\\stowhold).";

// Shown when the program's directory is Staging itself or lies at any depth below it.
inline constexpr const char* kProgramInsideStagingMessage =
    "The directory you specified for the Staging location holds Stowhold Manager itself.  "
    "Please specify a directory outside of the program's directory (i.e. c:\\staging).";
// Shown for the 'aircraft' directory itself too, and for one below it such as
// "c:\fs\aircraft\stowhold\" when the simulator is in "c:\fs\".
inline constexpr const char* kStowholdInsideMSFSAircraftMessage =
    "The directory you specified for the Stowhold location is in the 'aircraft' subdirectory "
    "of your MSFS installation.  Please specify a directory outside of it (i.e. c:\\stowhold).";

} // namespace settings
