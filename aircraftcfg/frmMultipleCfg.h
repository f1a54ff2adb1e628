#pragma once

#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

#include <cstdint>
#include <functional>
#include <string>

namespace aircraftcfg {

inline constexpr const char* kPickConfigurationMessage =
    "Please pick a configuration by selecting it and selecting 'OK', or by double clicking it.";

// The configuration picker: the user picks one of the configurations of a Staging
// aircraft.cfg. OK (or a double click) with an item selected sets the chosen row.
class frmMultipleCfg : public ui::Form {
public:
    struct Services {
        ui::Forms& forms;
        ui::Prompter& prompter;
        // Deletes the import-name file of Staging.
        std::function<void()> deleteImportName;
        std::function<void(ui::Form&)> centerForm;
    };

    explicit frmMultipleCfg(Services services);

    ui::Label Label1{*this,
                     "Label1",
                     {120, 120, 6975, 615},
                     "An aircraft.cfg file has been detected which contains multiple "
                     "configurations.  Stowhold Manager has limited support for this situation in "
                     "that it lets you select one of these configurations at a time."};
    ui::Label Label2{
        *this, "Label2", {120, 840, 2655, 375}, "Select a configuration from the list"};
    ui::ListBox lstConfigs{*this, "lstConfigs", {120, 1080, 6975, 1980}};
    ui::Button cmdOK{*this, "cmdOK", {120, 3240, 2175, 375}, "OK"};

    // The 1-based row the user chose while this form was loaded; 0 until then.
    std::int32_t ChosenRow() const { return chosenRow_; }

    void Form_Load() override;
    void cmdOK_Click();

private:
    Services s_;
    std::int32_t chosenRow_ = 0;
};

} // namespace aircraftcfg
