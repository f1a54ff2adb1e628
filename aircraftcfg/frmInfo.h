#pragma once

#include "aircraftcfg/InformationLines.h"
#include "platform/FileSystem.h"
#include "store/PackageStore.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace aircraftcfg {

inline constexpr const char* kFS2002OnlyMessage = "This information is for FS2002 only.";
inline constexpr const char* kAircraftCfgNotFoundMessage = "Aircraft configuration file not found.";
inline constexpr const char* kInstalledInformationNotice =
    "This package is currently installed in Flight Simulator.  Any changes to this information "
    "will not have an effect until the package is reinstalled with Stowhold Manager.";

// "You're missing the <file> file in the Stowhold Manager directory."
std::string MissingListFileMessage(const std::string& fileName);
// "The file <path> could not be read (<reason>)."
std::string ReadProblemMessage(const std::string& path, const std::string& reason);

// The information editor: the air-traffic and selection keys of the aircraft.cfg of the
// package shown (the collection package in the Stowhold view, the one in Staging otherwise),
// with suggestions from three list files in the program directory.
class frmInfo : public ui::Form {
public:
    struct Services {
        platform::FileSystem& fileSystem;
        ui::Forms& forms;
        ui::Prompter& prompter;
        store::PackageStore& packages;
        // Whether the main window shows the Stowhold view, and its category and package.
        std::function<bool()> stowholdViewShown;
        std::function<std::string()> shownCategory;
        std::function<std::string()> selectedPackageName;
        std::function<void(ui::Form&)> centerForm;
    };

    explicit frmInfo(Services services);

    ui::TabControl SSTab1{
        *this, "SSTab1", {120, 120, 8175, 4935}, {"User Interface Information", "ATC Information"},
        2,     300};

    // Tab 0.
    ui::Label lblUIManufacturer{
        *this, "lblUIManufacturer", {240, 480, 3255, 255}, "Manufacturer  (ui_manufacturer)"};
    ui::ComboBox cboUIManufacturer{
        *this, "cboUIManufacturer", {240, 720, 4455, 315}, ui::ComboStyle::Editable};
    ui::Label lblUIType{*this, "lblUIType", {240, 1200, 2895, 255}, "Model  (ui_type)"};
    ui::TextBox txtUIType{*this, "txtUIType", {240, 1440, 4455, 315}};
    ui::Label lblUIVariation{
        *this, "lblUIVariation", {240, 1920, 3495, 255}, "Variation  (ui_variation)"};
    ui::TextBox txtUIVariation{*this, "txtUIVariation", {240, 2160, 4455, 315}};
    ui::Label lblUIDescription{
        *this, "lblUIDescription", {240, 2640, 3135, 255}, "Description  (description)"};
    ui::TextBox txtUIDescription{*this, "txtUIDescription", {240, 2880, 3735, 1755}};
    ui::Label lblUIPerformance{
        *this, "lblUIPerformance", {4200, 2640, 2415, 255}, "Performance  (performance)"};
    ui::TextBox txtUIPerformance{*this, "txtUIPerformance", {4200, 2880, 3735, 1755}};
    ui::Label lblInfo{*this,
                      "lblInfo",
                      {4920, 1080, 3015, 1575},
                      "These parameters are stored in the aircraft.cfg file.  The parameter names "
                      "are shown in brackets.  They affect how the aircraft is categorized in the "
                      "FS2002 aircraft selection dialog."};

    // Tab 1.
    ui::Label lblAtcID{*this, "lblAtcID", {240, 480, 2055, 255}, "Call Sign  (atc_id)"};
    ui::TextBox txtAtcID{*this, "txtAtcID", {240, 720, 1455, 315}};
    ui::Label lblFlightNumber{
        *this, "lblFlightNumber", {2160, 480, 3255, 255}, "Flight Number  (atc_flight_number)"};
    ui::TextBox txtAtcFlightNumber{*this, "txtAtcFlightNumber", {2160, 720, 1455, 315}};
    ui::Label lblAtcAirline{
        *this, "lblAtcAirline", {240, 1200, 2295, 255}, "Airline  (atc_airline)"};
    ui::ComboBox cboAtcAirline{
        *this, "cboAtcAirline", {240, 1440, 4455, 315}, ui::ComboStyle::Editable};
    ui::CheckBox chkAtcHeavy{*this,
                             "chkAtcHeavy",
                             {240, 2040, 4455, 375},
                             "ATC will refer to you as \"Heavy\"  (atc_heavy)"};
    ui::Label lblType{*this, "lblType", {240, 2640, 3135, 255}, "Type  (atc_type)"};
    ui::ComboBox cboAtcType{*this, "cboAtcType", {240, 2880, 4455, 315}, ui::ComboStyle::Editable};
    ui::Label lblAtcModel{*this, "lblAtcModel", {240, 3360, 1455, 255}, "Model  (atc_model)"};
    ui::ComboBox cboAtcModel{
        *this, "cboAtcModel", {240, 3600, 4455, 315}, ui::ComboStyle::Editable};
    ui::Label Label1{*this,
                     "Label1",
                     {4920, 1080, 3015, 1575},
                     "These parameters are also stored in the aircraft.cfg file.  The parameter "
                     "names are shown in brackets.  They affect how FS2002 air traffic control "
                     "refers to the aircraft."};

    ui::Button cmdApply{*this, "cmdApply", {120, 5280, 1212, 372}, "&Apply"};
    ui::Button cmdCancel{*this, "cmdCancel", {1680, 5280, 1212, 372}, "&Cancel"};
    // Last in the keyboard order.
    ui::CheckBox chkHiddenEditable{
        *this, "chkHiddenEditable", {5280, 3600, 2055, 255}, "(Hidden) Editable"};

    void Form_Load() override;
    void cmdApply_Click();
    void cmdCancel_Click();

private:
    // The aircraft.cfg the editor works on; empty when Staging holds none.
    std::string FindAircraftCfg();
    // The file's lines as they are now; reports a failure with problemMessage and gives
    // nothing.
    std::optional<std::vector<std::string>> ReadCfgLines(
        const std::string& path,
        const std::function<std::string(const std::string&, const std::string&)>& problemMessage);
    void FillFromListFile(const char* fileName, const std::vector<ui::ComboBox*>& boxes);
    void ShowValues(const std::vector<std::string>& lines);
    std::string BoxText(InformationKey key) const;
    void SetBoxText(InformationKey key, const std::string& text);
    std::array<std::string, kInformationKeyCount> BlockOfBoxes() const;
    void KeepWrittenLines(const std::vector<std::string>& lines);

    Services s_;
    // The box of each key that has one: a text box or a combo box.
    std::array<ui::TextBox*, kInformationKeyCount> textBoxes_{};
    std::array<ui::ComboBox*, kInformationKeyCount> comboBoxes_{};
    // What Load found and showed, so an untouched box writes back the file's own bytes.
    InformationValues loaded_;
    std::array<std::string, kInformationKeyCount> shown_;
};

} // namespace aircraftcfg
