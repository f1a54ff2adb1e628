#pragma once

namespace app {

// The two numbers of the program's version that the splash window and the About box show.
inline constexpr int kVersionMajor = STOWHOLD_VERSION_MAJOR;
inline constexpr int kVersionMinor = STOWHOLD_VERSION_MINOR;

} // namespace app
