#pragma once

#include "platform/FileSystem.h"
#include "store/PackageStore.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

#include <functional>
#include <string>

namespace aircraftcfg {

inline constexpr const char* kEnterPackageNameMessage = "You must enter a package name.";
inline constexpr const char* kInvalidPackageNameMessage = "Invalid package Name.";
inline constexpr const char* kEnterAircraftNameMessage = "You must enter an aircraft name.";
inline constexpr const char* kInvalidAircraftNameMessage = "Invalid aircraft name.";
inline constexpr const char* kRenameProblemMessage =
    "A problem occurred during the rename process.  The file or directories involved may be set "
    "to READ ONLY mode (i.e. they're on a CD ROM).";

// The rename window: a new folder name for the collection package shown in the main window
// and a new title for its aircraft.cfg.
class frmRename : public ui::Form {
public:
    struct Services {
        platform::FileSystem& fileSystem;
        ui::Forms& forms;
        ui::Prompter& prompter;
        store::PackageStore& packages;
        // The main window's category and package name as shown.
        std::function<std::string()> shownCategory;
        std::function<std::string()> shownPackageName;
        // The package name made fit for a folder.
        std::function<std::string(const std::string&)> cleanPackageName;
        std::function<void(ui::Form&)> centerForm;
    };

    explicit frmRename(Services services);

    ui::Label Label1{*this, "Label1", {120, 120, 4575, 255}, "Package Name"};
    ui::TextBox txtRenamePackageName{*this, "txtRenamePackageName", {120, 360, 5655, 315}};
    ui::Label lblRenameAircraftTitle{
        *this,
        "lblRenameAircraftTitle",
        {120, 840, 5535, 375},
        "Aircraft Name as it appears in Flight Simulator (98 and 2000 only)"};
    ui::TextBox txtRenameAircraftTitle{*this, "txtRenameAircraftTitle", {120, 1080, 5655, 315}};
    ui::Button cmdAccept{*this, "cmdAccept", {120, 1560, 1455, 375}, "Accept"};
    ui::Button cmdCancel{*this, "cmdCancel", {1800, 1560, 1455, 375}, "Cancel"};

    void Form_Load() override;
    void cmdAccept_Click();
    void cmdCancel_Click();

    // The package's new folder name after the last showing; empty when the folder kept its
    // name.
    const std::string& RenamedTo() const { return renamedTo_; }

private:
    // False when a check refused the typed names (it said why).
    bool NamesAcceptable();
    // Every title= line of the package's aircraft.cfg gets the typed title.
    void RewriteTitle(const std::string& cfgPath);

    Services s_;
    std::string renamedTo_;
};

} // namespace aircraftcfg
