#pragma once

#include "aircraftcfg/frmInfo.h"

namespace aircraftcfg {

// The Data menu's "FS2002 &Information" (and the toolbar key Information): opens the
// information editor when the simulator is FS2002 and the package has an aircraft.cfg.
class InformationEditor {
public:
    explicit InformationEditor(frmInfo::Services services)
        : s_(services), window_(std::move(services)) {}

    void mnuInformation_Click();
    frmInfo& Window() { return window_; }

private:
    frmInfo::Services s_;
    frmInfo window_;
};

} // namespace aircraftcfg
