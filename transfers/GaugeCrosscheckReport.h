#pragma once

#include <string>

namespace transfers {

// The verdict of a panel.cfg without any gauge line.
inline constexpr const char* kPanelNoGauges = "PanelNoGauges";

// What a report window shows: its text, and whether it warns (a yellow box).
struct CrosscheckReport {
    std::string text;
    bool warning = false;
};

// result is what CrosscheckPanelGauges returned: empty, kPanelNoGauges or the missing list.
CrosscheckReport InstallReport(const std::string& packageName, const std::string& result);
CrosscheckReport ImportReport(const std::string& packageName, const std::string& result);
// The panel.cfg could not be read, so nothing was checked.
CrosscheckReport InstallReadFailureReport(const std::string& packageName,
                                          const std::string& panelCfgPath,
                                          const std::string& reason);
CrosscheckReport ImportReadFailureReport(const std::string& packageName,
                                         const std::string& panelCfgPath,
                                         const std::string& reason);

} // namespace transfers
