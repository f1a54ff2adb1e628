#pragma once

#include <string>
#include <vector>

namespace settings {

// The messages for locations that would destroy one another: two that are the same
// directory, Staging and Stowhold inside one another, the simulator inside Staging or inside
// the collection, the program's directory at or inside Staging, the collection at or inside
// the simulator's aircraft directory. Paths are compared resolved ("." and ".." taken out),
// ignoring case, one component at a time. Staging or Stowhold elsewhere inside the
// simulator's directory is allowed.
std::vector<std::string> LocationConflicts(const std::string& stagingDir,
                                           const std::string& stowholdDir,
                                           const std::string& msfsDir, const std::string& appDir);

} // namespace settings
