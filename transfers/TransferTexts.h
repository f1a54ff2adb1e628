#pragma once

#include <string>
#include <vector>

namespace transfers {

// Follows the location directory (with its trailing "\").
inline constexpr const char* kGaugesDirMissingMessage =
    "gauges directory does not exist.  Please verify Flight Simulator directory location.";

// "Either the directory <dir> already exists or the target media is read only (i.e. CD ROM)."
std::string TargetDirectoryProblemMessage(const std::string& dir);

// A file or directory of the new package, or one it places in a shared directory, that could
// not be made; the package was removed.
std::string PackageFileCopyProblemMessage(const std::string& from, const std::string& to);
std::string PackageDirectoryProblemMessage(const std::string& dir);
// The package's files were copied but could not be made durable on the target media.
std::string PackageFlushProblemMessage(const std::string& dir);

// Gauges kept because not every installed panel could be checked for them; names the shared
// gauges directory (with its trailing "\").
std::string GaugesKeptUncheckedMessage(const std::string& gaugesDir);
// An alias search that could not read every kind.cfg below dir (with its trailing "\").
std::string AliasSearchIncompleteMessage(const std::string& dir, const std::string& kind);

// The same for the unused-gauge list, which leaves such gauges out.
std::string GaugesNotListedUncheckedMessage(const std::string& gaugesDir);
// Selected gauges that the deletion kept, each on a line of its own.
std::string GaugesKeptInUseMessage(const std::vector<std::string>& gauges);

} // namespace transfers
