#pragma once

#include "ui/Controls.h"

#include <functional>

namespace transfers {

class MSFSImport;

// The simulator's aircraft folders not yet in the collection; the chosen one is copied into
// Staging. Modal.
class frmMSFSImport : public ui::Form {
public:
    using CenterFormFunction = std::function<void(ui::Form&)>;

    frmMSFSImport(MSFSImport& owner, CenterFormFunction centerForm);

    ui::Label Label1{*this,
                     "Label1",
                     {120, 120, 6975, 495},
                     "Please select a package from the list to import into the Staging area ..."};
    ui::ListBox lstPackages{*this, "lstPackages", {120, 360, 6975, 1980}, ui::Sorting::Sorted};
    ui::Button cmdOK{*this, "cmdOK", {120, 2520, 1335, 375}, "OK"};
    ui::Button cmdCancel{*this, "cmdCancel", {1680, 2520, 1335, 375}, "Cancel"};

    void Form_Load() override;
    void cmdOK_Click();
    void lstPackages_DblClick();
    void cmdCancel_Click();

private:
    MSFSImport& owner_;
    CenterFormFunction centerForm_;
};

} // namespace transfers
