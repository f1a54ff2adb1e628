/*
 * Fixed texts for the image gallery; being inline constants, they can be included in several
 * sources.
 */
#pragma once

namespace images {

inline constexpr const char* kNoImagesToShowMessage = "There are no images to show.";
inline constexpr const char* kPackageNotInStowholdMessage =
    "The package selected is not in the Stowhold.";
inline constexpr const char* kAllPackagesCaption = "All Packages";

} // namespace images
