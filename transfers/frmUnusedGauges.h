/*
 * Declares the unused-gauge window with its controls and handlers. The controls are public because
 * UnusedGauges, which holds the window as a member, works on the list and progress bar directly.
 */
#pragma once

#include "ui/Controls.h"
#include "ui/Forms.h"

#include <functional>

namespace transfers {

// Declared only, since UnusedGauges.h includes this header and needs the complete form type.
class UnusedGauges;

// The gauges of the simulator's gauges directory that no installed panel uses; the user
// deletes the ones selected. Modeless and resizable.
class frmUnusedGauges : public ui::Form {
public:
    using CenterFormFunction = std::function<void(ui::Form&)>;

    frmUnusedGauges(UnusedGauges& owner, ui::Forms& forms, CenterFormFunction centerForm);

    ui::Button cmdOK{*this, "cmdOK", {120, 120, 1095, 375}, "OK"};
    ui::Button cmdDelete{*this, "cmdDelete", {1440, 120, 1095, 375}, "Delete"};
    ui::ProgressBar prbProgress{*this, "prbProgress", {2760, 240, 2775, 255}};
    ui::Label Label1{*this,
                     "Label1",
                     {120, 720, 5175, 255},
                     "Select gauges to remove from MSFS gauge directory."};
    // Rows are sorted by the list, so code must not rely on the order of adding. Several can be
    // selected at once, which is why deletion tests each row.
    ui::ListBox lstFileList{*this,
                            "lstFileList",
                            {120, 960, 2535, 1260},
                            ui::Sorting::Sorted,
                            ui::MultiSelect::Extended};

    void Form_Load() override;
    void Form_Resize() override;
    void cmdOK_Click();
    void cmdDelete_Click();

private:
    // Still under construction when the form receives it, so the constructor may store it but not
    // call it.
    UnusedGauges& owner_;
    ui::Forms& forms_;
    CenterFormFunction centerForm_;
};

} // namespace transfers
