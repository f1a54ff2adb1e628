#pragma once

#include <string>
#include <vector>

namespace transfers {

// Where a reference search lists the aircraft it found: the package-list window. An open
// window is closed (keeping its geometry), then shown again with the caption and lines, at
// the stored geometry, modeless.
class ReferenceReport {
public:
    virtual ~ReferenceReport() = default;

    // lines holds at least one line, in the order of the search.
    virtual void ShowReferenceList(const std::string& caption,
                                   const std::vector<std::string>& lines) = 0;
};

} // namespace transfers
