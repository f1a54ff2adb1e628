/*
 * Holds the fixed start-up texts and the default category names, as inline constexpr constants so
 * that the files including them share one definition.
 */
#pragma once

#include <array>

namespace app {

// The adjacent literals join into one string, so a line break shows only where \r\n stands and a
// piece that runs on needs its own trailing space.
inline constexpr const char* kFirstRunMessage =
    "It appears as though this is the first time you are running Stowhold Manager.  For "
    "Stowhold Manager to function properly you need to specify three directories:\r\n"
    "\r\n"
    "- Staging directory: A directory where you initially extract/import/copy/move files for a "
    "single aircraft into.\r\n"
    "- Stowhold directory: A 'collection' directory where the files from the Staging directory "
    "are stored when you choose to accept them into the Stowhold.\r\n"
    "- Microsoft Flight Simulator directory: The directory where Flight Simulator is "
    "installed.\r\n"
    "\r\n"
    "Note:  The Staging and Stowhold directories should initially be empty.  See sxdoc.htm for "
    "more info.";

// Follows the first-run message when the settings cannot be kept beside the program.
inline constexpr const char* kSettingsElsewhereNote =
    "Stowhold Manager's own directory cannot be written to (an installed copy), so its "
    "settings (sx.ini) are kept in your own directory ";

// The size is part of the type: a fifteenth name needs the 14 raised, and with fewer names the
// remaining entries would be null pointers.
inline constexpr std::array<const char*, 14> kDefaultCategories = {
    "Aircraft - Heavy Jets",  "Aircraft - Heavy Props", "Aircraft - Light Jets",
    "Aircraft - Light Props", "Aircraft - Helicopters", "Aircraft - Military",
    "Panels - Heavy Jets",    "Panels - Light Jets",    "Panels - Heavy Props",
    "Panels - Light Props",   "Sounds - Heavy Jets",    "Sounds - Light Jets",
    "Sounds - Heavy Props",   "Sounds - Light Props"};

// Ends in a colon: the text is a lead-in and names no category itself.
inline constexpr const char* kDefaultCategoriesFailedMessage =
    "These default categories could not be created in the Stowhold directory:";

} // namespace app
