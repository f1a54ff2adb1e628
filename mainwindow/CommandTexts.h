/*
 * Keeps the wording of the package and Staging commands in one place: refusals, warnings,
 * questions and closing notices, plus a table that pairs expected configuration files with the
 * question for a missing one. The constants are inline, so source files that include them share
 * one definition. Names ending in Question hold texts that want an answer, and what Yes means
 * differs between them, so a change of wording has to be matched where the answer is read.
 */
#pragma once

namespace mainwindow {

// Separate from kBatchDone, which has the same words; changing one leaves the other as it is.
inline constexpr const char* kDone = "Done.";
inline constexpr const char* kSelectPackageFirstMessage = "Please select a package first.";
inline constexpr const char* kAlreadyInstalled =
    "This package is already installed in Flight Simulator.";
inline constexpr const char* kNotInstalled =
    "This package is not currently installed in Flight Simulator.";
inline constexpr const char* kUninstallQuestion =
    "Are you sure you want to remove this package from the Flight Simulator directory?";
// Panel and sound have their own texts because alias users are searched for one kind at a time.
// "As shown" refers to the aircraft found, so the text makes sense only together with that list.
inline constexpr const char* kPanelUsedInMSFS =
    "Cannot remove.  The panel in this package is used (via alias) by an aircraft(s) in the "
    "Flight Simulator directory as shown.";
inline constexpr const char* kSoundUsedInMSFS =
    "Cannot remove.  This sound in this package is used (via alias) by an aircraft(s) in the "
    "Flight Simulator directory as shown.";
// Yes means uninstalling first, not simply going ahead; No leaves the installed copy in the
// simulator without its Stowhold package.
inline constexpr const char* kRemoveFromMSFSFirstQuestion =
    "WARNING!  This package is currently installed in MSFS.  Should it be removed from MSFS "
    "first?  (If you choose No, the only way to use Stowhold Manager to remove it from MSFS in "
    "the future would be to import it from MSFS and then remove it.)";
// Yes cancels here and in the sound text below, the reverse of the "Are you sure" questions, where
// Yes goes ahead.
inline constexpr const char* kPanelUsedInStowholdCancelQuestion =
    "WARNING!  The panel in this package is used (via alias) by an aircraft(s) in the Stowhold "
    "as shown.  Do you want to cancel this command?";
inline constexpr const char* kSoundUsedInStowholdCancelQuestion =
    "WARNING!  The sound configuration in this package is used (via alias) by an aircraft(s) "
    "in the Stowhold as shown.  Do you want to cancel this command?";
inline constexpr const char* kRemoveFromStowholdQuestion =
    "Are you sure you want to remove this package from the stowhold?";
inline constexpr const char* kStagingNotClearQuestion =
    "The staging area is not clear.  Are you sure?";
// Already begins with "Done." and a blank line, so it takes the place of kDone; showing both would
// announce the end twice.
inline constexpr const char* kRemoveFromStowholdAfterCopyQuestion =
    "Done.\r\n\r\nWould you like to remove this package from the stowhold?";
inline constexpr const char* kRenameWhileInstalled =
    "Sorry, no renaming allowed while package is installed in MSFS.  Remove package from MSFS "
    "first.";
// Alias lines refer to a package by name, so a rename would leave those aircraft pointing at a
// name that no longer exists.
inline constexpr const char* kPanelUsedNoRename =
    "Cannot rename.  The panel in this package is used (via alias) by an aircraft(s) in the "
    "Stowhold as shown.";
inline constexpr const char* kSoundUsedNoRename =
    "Cannot rename.  The sound configuration in this package is used (via alias) by an "
    "aircraft(s) in the Stowhold as shown.";
// Only reports the finding, unlike the texts above that refuse a command or offer to cancel it.
inline constexpr const char* kPanelUsedInStowhold =
    "The panel in this package is used (via alias) by an aircraft(s) in the Stowhold as shown.";
// Belongs between the two halves of the alias check, after panel users were found and before sound
// users are looked for.
inline constexpr const char* kContinueToSoundCheckQuestion = "Continue on to sound alias check?";
inline constexpr const char* kSoundUsedInStowhold =
    "The sound configuration in this package is used (via alias) by an aircraft(s) in the "
    "Stowhold as shown.";
// Speaks for both kinds, so it holds only when the panel search and the sound search both came
// back without users.
inline constexpr const char* kNoAliasUsersFound =
    "Done checking for panel and sound aliases to this package.  None found.";
inline constexpr const char* kNoPanelToCrosscheck =
    "This package doesn't contain a panel to do a gauge crosscheck with.";
inline constexpr const char* kRemovalProblem =
    "There was a problem removing a file or directory.  The file or directory may be set to "
    "READ ONLY mode (i.e. they're on a CD ROM).";
// Ends in a colon because the names of the failed files have to follow it.
inline constexpr const char* kCompressionFailedFor =
    "These files could not be processed and were left as they were:";

inline constexpr const char* kEnterPackageName = "Please enter a package name.";
inline constexpr const char* kChooseCategoryFirst =
    "Please choose the category that should receive the package first.";
// Like kRemoveFromStowholdAfterCopyQuestion, this carries its own "Done."; Yes empties Staging.
inline constexpr const char* kClearStagingAfterAcceptQuestion =
    "Done.\r\n\r\nWould you like to clear the Staging area at this point?";
inline constexpr const char* kFilesLeftInStagingNotice =
    "These files of the Staging directory are not part of the new package:";
// The widest of the four erase questions: this one covers the whole directory, the next three only
// the panel, sound or aircraft parts.
inline constexpr const char* kEraseStagingQuestion =
    "Are you sure you want to erase everything in the staging directory?";
inline constexpr const char* kErasePanelQuestion =
    "Are you sure you want to erase the panel components from the staging directory?";
inline constexpr const char* kEraseSoundQuestion =
    "Are you sure you want to erase the sound components from the staging directory?  (Please "
    "note that some sounds are embedded in gauges.  If so they will not be removed until you "
    "remove the panel.)";
inline constexpr const char* kEraseAircraftQuestion =
    "Are you sure you want to erase the aircraft body components (aircraft, model, texture, "
    "kneeboard text) from the staging directory?";
// Tells the user that panel images can outlast the removal, since an image cannot be matched to
// the part it belongs to; the next text says the same for the aircraft.
inline constexpr const char* kPanelImagesRemain =
    "There may be images of the panel remaining because there is no way of knowing what an "
    "image is associated with.  Check the Images tab and remove any that are unwanted.";
inline constexpr const char* kAircraftImagesRemain =
    "There may be images of the aircraft remaining because there is no way of knowing what an "
    "image is associated with.  Check the Images tab and remove any that are unwanted.";
// Yes keeps the present files and adds to them, so it is no consent to clearing Staging.
inline constexpr const char* kStagingHasFilesQuestion =
    "Staging currently contains files.  Proceed?  (select 'Yes' if you are adding to a "
    "package)";

// The configuration files an accepted package should have, and the question when one is
// missing, in the order they are asked.
struct MissingFileQuestion {
    // A bare file name without a directory.
    const char* file;
    const char* question;
};
// The wording stays conditional because a missing file can be perfectly normal: a package with
// only a panel.cfg lacks the other three and so meets three of these questions.
inline constexpr MissingFileQuestion kMissingFileQuestions[] = {
    {"aircraft.cfg", "The aircraft.cfg file is missing from the package.  You need this file if "
                     "this package is an aircraft.  Are you sure you want to continue?"},
    {"model.cfg", "The model.cfg file is missing from the package.  You need this file if this "
                  "package is an aircraft.  Are you sure you want to continue?"},
    {"panel.cfg", "The panel.cfg file is missing from the package.  You need this file if this "
                  "package should contain a panel.  Are you sure you want to continue?"},
    {"sound.cfg", "The sound.cfg file is missing from the package.  You need this file if this "
                  "package is an aircraft and should have sound.  Are you sure you want to "
                  "continue?"},
};

} // namespace mainwindow
