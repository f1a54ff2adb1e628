/*
 * Holds the texts shown when a change to a location profile is refused: profile in use, name
 * missing or name already taken.
 */
#pragma once

namespace settings {

inline constexpr const char* kProfileInUseMessage =
    "You cannot modify a profile that is currently in use here.  Please use the 'Locations' "
    "option to modify the current profile.";
inline constexpr const char* kProfileNameMissingMessage = "Please enter a Profile Name.";
inline constexpr const char* kProfileNameTakenMessage =
    "The Profile Name you've entered already exists.";

} // namespace settings
