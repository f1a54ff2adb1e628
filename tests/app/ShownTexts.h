/*
 * Holds the texts the tests expect in message boxes, captions and links, kept apart from the
 * program so that a changed wording there shows up as a failing test. Tests hand a constant to
 * ScriptedPrompter::ExpectMessage with the buttons and icon, or compare it with a caption.
 * Adjacent literals join without a separator, so the spaces at the ends of the pieces, the double
 * spaces between sentences and the \r\n breaks all belong to the text. As inline constants they
 * can be included by several test files without clashing at link time.
 */
#pragma once

namespace apptest::shown {

// The texts the main window and its commands show, written out as the user reads them.

// The two view headers.
inline constexpr const char* kStowholdHeader = "S T O W H O L D";
// Compared with the caption of lblHeader to tell that Staging is on view; the single spaces
// between the letters count.
inline constexpr const char* kStagingHeader = "S T A G I N G";

// Start-up and the location checks it runs.
inline constexpr const char* kFirstRunMessage =
    "It appears as though this is the first time you are running Stowhold Manager.  For Stowhold "
    "Manager to function properly you need to specify three directories:\r\n"
    "\r\n"
    "- Staging directory: A directory where you initially extract/import/copy/move files for a "
    "single aircraft into.\r\n"
    "- Stowhold directory: A 'collection' directory where the files from the Staging directory are "
    "stored when you choose to accept them into the Stowhold.\r\n"
    "- Microsoft Flight Simulator directory: The directory where Flight Simulator is installed.\r\n"
    "\r\n"
    "Note:  The Staging and Stowhold directories should initially be empty.  See sxdoc.htm for "
    "more info.";
// When the Locations dialog is accepted empty, this comes first, then the Stowhold text, then the
// simulator's. ExpectFirstRunGivenUp queues them in that order, each as a box of its own.
inline constexpr const char* kStagingEmptyMessage =
    "Please enter a valid directory for the Staging location (i.e. c:\\staging).";
inline constexpr const char* kStowholdEmptyMessage =
    "Please enter a valid directory for the Stowhold location (i.e. c:\\stowhold).";
inline constexpr const char* kMSFSEmptyMessage =
    "Please enter a valid directory for your MSFS installation.";
// Follows the three directory messages as a Yes/No question. ExpectFirstRunGivenUp answers No,
// which by this text ends the program.
inline constexpr const char* kContinueLocationEntryQuestion =
    "Continue location entry?  If 'No', Stowhold Manager will end since it needs valid directory "
    "locations to operate properly.";

// The views.
inline constexpr const char* kSeveralAircraftCfgQuestion =
    "More than one aircraft configuration file (aircraft.cfg) was detected in the Staging "
    "Directory.  Stowhold Manager can only handle one aircraft configuration file at a time.  "
    "Please remove the components for the other aircraft from the Staging directory so that only "
    "one is left and hit 'OK' to continue.  For your convenience a Minimized Windows Explorer "
    "session has been opened to the Staging directory.";
inline constexpr const char* kClearStagingOfSeveralQuestion =
    "Stowhold Manager cannot handle more than one aircraft.cfg in the Staging directory.  Would "
    "you like to remove all files from the Staging directory?";
// Has no full stop at the end, and an expected text has to keep that.
inline constexpr const char* kSeveralAircraftCfgEnd =
    "Stowhold Manager will now terminate since it cannot handle more than one aircraft.cfg file in "
    "the Staging directory";
inline constexpr const char* kPackageGoneMessage =
    "The package you've selected no longer seems to be in the Stowhold.";

// The Stowhold commands.
inline constexpr const char* kDone = "Done.";
inline constexpr const char* kSelectPackageFirstMessage = "Please select a package first.";
inline constexpr const char* kAlreadyInstalled =
    "This package is already installed in Flight Simulator.";
// Concerns the copy in the simulator's directory; kRemoveFromStowholdQuestion concerns the one in
// the collection.
inline constexpr const char* kUninstallQuestion =
    "Are you sure you want to remove this package from the Flight Simulator directory?";
inline constexpr const char* kPanelUsedInMSFS =
    "Cannot remove.  The panel in this package is used (via alias) by an aircraft(s) in the Flight "
    "Simulator directory as shown.";
// One piece ends with a space and the next begins with one, which gives the two spaces before the
// bracket.
inline constexpr const char* kRemoveFromMSFSFirstQuestion =
    "WARNING!  This package is currently installed in MSFS.  Should it be removed from MSFS first? "
    " (If you choose No, the only way to use Stowhold Manager to remove it from MSFS in the future "
    "would be to import it from MSFS and then remove it.)";
inline constexpr const char* kRemoveFromStowholdQuestion =
    "Are you sure you want to remove this package from the stowhold?";
// One box carries both the report and the question, with an empty line between them made by the
// doubled \r\n. It comes up after CopyToStaging, and a No leaves the package in the collection.
inline constexpr const char* kRemoveFromStowholdAfterCopyQuestion =
    "Done.\r\n\r\nWould you like to remove this package from the stowhold?";
// Unlike kPanelUsedInMSFS, this only reports the use and does not say that a removal is refused.
inline constexpr const char* kPanelUsedInStowhold =
    "The panel in this package is used (via alias) by an aircraft(s) in the Stowhold as shown.";
inline constexpr const char* kContinueToSoundCheckQuestion = "Continue on to sound alias check?";
inline constexpr const char* kNoAliasUsersFound =
    "Done checking for panel and sound aliases to this package.  None found.";
inline constexpr const char* kNoPanelToCrosscheck =
    "This package doesn't contain a panel to do a gauge crosscheck with.";

// The Staging commands.
inline constexpr const char* kEnterPackageName = "Please enter a package name.";
// First of two questions after a package was accepted. Yes does not clear anything yet but leads
// to kEraseStagingQuestion, so Staging is emptied only after two Yes answers.
inline constexpr const char* kClearStagingAfterAcceptQuestion =
    "Done.\r\n\r\nWould you like to clear the Staging area at this point?";
// Asked for the RemoveStaging command and also after a Yes to the question above. No keeps the
// files in both cases.
inline constexpr const char* kEraseStagingQuestion =
    "Are you sure you want to erase everything in the staging directory?";
// This and the next two belong to the partial removals, each asked separately with Yes and No; a
// No keeps the operation from running.
inline constexpr const char* kErasePanelQuestion =
    "Are you sure you want to erase the panel components from the staging directory?";
inline constexpr const char* kEraseSoundQuestion =
    "Are you sure you want to erase the sound components from the staging directory?  (Please note "
    "that some sounds are embedded in gauges.  If so they will not be removed until you remove the "
    "panel.)";
inline constexpr const char* kEraseAircraftQuestion =
    "Are you sure you want to erase the aircraft body components (aircraft, model, texture, "
    "kneeboard text) from the staging directory?";
// Asked before an import or a ZIP file is processed while Staging holds files. No stops the
// command before its operation runs; an import into an empty Staging goes ahead without it.
inline constexpr const char* kStagingHasFilesQuestion =
    "Staging currently contains files.  Proceed?  (select 'Yes' if you are adding to a package)";

// The batch runs.
inline constexpr const char* kCompressAllQuestion =
    "Compress all packages in Stowhold?  If you want to make sure all packages are compressed, "
    "select 'Yes'.  Packages that are already compressed will be skipped.  Note that this may take "
    "a while.  Please do not attempt to use Stowhold Manager while compress process is running.";
inline constexpr const char* kDecompressAllQuestion =
    "Decompress all packages in the Stowhold?  If you want to make sure all packages are "
    "decompressed, select 'Yes'.  Packages that are already decompressed will be skipped.  Note "
    "that this may take a while.  Please do not attempt to use Stowhold Manager while compress "
    "process is running.";
// Speaks of the whole collection, while kUninstallCategoryQuestion limits itself to the current
// category.
inline constexpr const char* kUninstallAllQuestion =
    "Uninstall all packages from Stowhold?  If you want to make sure all packages are uninstalled, "
    "select 'Yes'.  Please do not attempt to use Stowhold Manager while this process is running.";
inline constexpr const char* kUninstallCategoryQuestion =
    "Uninstall all packages in current category from Stowhold?  Please do not attempt to use "
    "Stowhold Manager while this process is running.";

// Component files and notes.
inline constexpr const char* kSelectFileToDeleteMessage = "Select a file to delete first.";
// Deleting files of an installed package is refused outright, whereas exploring one only brings
// the warning below.
inline constexpr const char* kInstalledNoDeletionMessage =
    "This package is currently installed in Flight Simulator.  File deletion while the package is "
    "installed in MSFS is not allowed.";
inline constexpr const char* kExploreInstalledWarning =
    "WARNING:  This package is currently installed in MSFS.  Any manual changes to this package "
    "may prevent unused gauges from being removed when you choose to remove the package from MSFS.";
inline constexpr const char* kNoAssociationMessage =
    "I don't know what action to take with the selected file type.  Try associating it with a "
    "program in Windows Explorer.";
// Create shows this when the package already has a notes file, in whatever directory that lies.
inline constexpr const char* kNotesExistMessage = "Notes already exist for this package.";
// The counterpart for Read and Delete, when the package has no notes file.
inline constexpr const char* kNoNotesMessage = "No notes exist for this package.";

// The About box, the simulator and its tools.
inline constexpr const char* kSupportWebsite = "http://www.stowhold.com";
// Registry paths are written without their root key. The doubled backslashes are single ones in
// the string.
inline constexpr const char* kSysInfoPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kSysInfoUnavailableMessage =
    "System Information Is Unavailable At This Time";
// Shown by the run command when its search ends without a match; the program then stays open.
inline constexpr const char* kSimulatorNotFoundMessage =
    "Flight Simulator executable not found.  Please check MSFS location supplied to Stowhold "
    "Manager.";
// Comes with OK and Cancel before the list of unused gauges appears.
inline constexpr const char* kUnusedGaugesWarning =
    "This may take a minute or two.  During this time it will appear that the application is "
    "locked up.  Please be patient.  This process looks at every gauge to see if it is being "
    "utilized.";

} // namespace apptest::shown
