#pragma once

#include "settings/SettingsState.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

#include <functional>
#include <string>

namespace mainwindow {

inline constexpr const char* kPackageGoneMessage =
    "The package you've selected no longer seems to be in the Stowhold.";
// A line of a list that names a category, followed by the category's name.
inline constexpr const char* kCategoryLinePrefix = " -->  ";

// The captions of the lists; the caption tells which list the window shows.
inline constexpr const char* kPackageListCaption = "Package List";
inline constexpr const char* kInstalledPackagesCaption = "Packages Installed in MSFS";
inline constexpr const char* kPackagesWithoutImagesCaption = "Packages with no Images";
// Followed by the category's name.
inline constexpr const char* kPackagesInCaption = "Packages in ";
inline constexpr const char* kPackageCategoriesCaption = "Package Categories";

// The modeless list window beside the main window: packages or categories of the collection,
// or the aircraft a reference search found. Picking a line selects it in the main window. It
// takes its place from the stored list-window geometry and gives it back when it unloads.
class frmFileList : public ui::Form {
public:
    frmFileList(ui::Forms& forms, ui::Prompter& prompter, settings::SettingsState& settings);

    // Both the default and the cancel button.
    ui::Button cmdCancel{*this, "cmdCancel", {120, 120, 1575, 375}, "Cancel"};
    ui::Label lblFileList{*this,
                          "lblFileList",
                          {120, 720, 5415, 255},
                          "Select an item to pull it up in the Stowhold"};
    ui::ListBox lstFileList{*this, "lstFileList", {120, 960, 5415, 2175}};
    ui::ListBox lstFileListSort{
        *this, "lstFileListSort", {2520, 120, 855, 255}, ui::Sorting::Sorted};

    // Selects a category line or a package in the main window; false when it could not.
    std::function<bool(std::string& entry)> SelectPackageByName;
    // Shows the Stowhold view when the main window shows Staging; run before a package line
    // is selected.
    std::function<void()> ShowStowholdViewFirst;

    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;
    void cmdCancel_Click();
    void lstFileList_Click();

private:
    ui::Forms& forms_;
    ui::Prompter& prompter_;
    settings::SettingsState& settings_;
    // The outer size the window last had while neither minimised nor maximised.
    ui::Size normalSize_;
};

} // namespace mainwindow
