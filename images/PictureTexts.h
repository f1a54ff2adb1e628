/*
 * Holds the dialog texts of the picture commands; some are whole messages, others parts that the
 * caller joins with a file name or an error number.
 */
#pragma once

namespace images {

inline constexpr const char* kFirstImageDoneMessage =
    "Done.\r\n\r\nThis image will now be the first to be displayed for this package.";
inline constexpr const char* kRenameImagesProblemMessage =
    "There was a problem renaming image files.  The files may be set to READ ONLY mode (i.e. "
    "they're on a CD ROM).";
inline constexpr const char* kSelectPackageFirstMessage = "Please select a package first.";
inline constexpr const char* kImportImageTitle = "Import Image File ...";
// The label shown to the user and its patterns are parted by "|", the patterns themselves by ";".
inline constexpr const char* kImportImageFilter =
    "JPG or GIF format files (*.jpg;*.gif)|*.jpg;*.gif";
inline constexpr const char* kImportImageExtension = "jpg";
// Ends in a space because the error number is appended directly, as in "Error 5".
inline constexpr const char* kCopyImageErrorMessage =
    "An error has occurred while copying image file.  Error ";
inline constexpr const char* kCreateImageErrorMessage =
    "An error has occurred while creating image file.  Error ";
// The file name goes between this text and the next one, so the space closing this part and the
// full stop opening the other belong to the sentence.
inline constexpr const char* kNameInPackageMessageStart =
    "This package already contains a file named ";
inline constexpr const char* kNameInPackageMessageEnd =
    ".  Please rename the image file before importing it.";
inline constexpr const char* kPrintScreenFirstMessage =
    "You have to press the Print Screen key in Flight Simulator to take a screen shot first.";
inline constexpr const char* kScreenshotDoneMessage = "Done.";

} // namespace images
