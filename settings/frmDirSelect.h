#pragma once

#include "platform/DriveMap.h"
#include "platform/FileSystem.h"
#include "settings/CenterFormFunction.h"
#include "settings/DirectorySelection.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

#include <string>

namespace settings {

// "Unavailable.  (Runtime Error: <description>)" for a drive that cannot be opened.
std::string DriveUnavailableMessage(const std::string& description);

// The directory picker: a drive list and the directory tree of the current drive. Its answer
// is the directory open in Dir1, not the one merely highlighted.
class frmDirSelect : public ui::Form {
public:
    frmDirSelect(DirectorySelection& selection, platform::DriveMap& drives,
                 platform::FileSystem& fileSystem, ui::Forms& forms, ui::Prompter& prompter,
                 CenterFormFunction centerForm);

    ui::Button cmdCancel{*this, "cmdCancel", {1800, 3120, 1455, 372}, "&Cancel"};
    ui::Button cmdOk{*this, "cmdOk", {120, 3120, 1455, 372}, "&Ok"};
    ui::DirListBox Dir1{*this, "Dir1", {120, 600, 4095, 2115}};
    ui::DriveListBox Drive1{*this, "Drive1", {120, 120, 4095, 315}};
    ui::Label lblDirSelectComment{*this,
                                  "lblDirSelectComment",
                                  {120, 2760, 4215, 375},
                                  "Double click on the desired folder and select \"OK\"."};

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;
    void Drive1_Change();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    bool OpenAt(const std::string& directory);
    std::vector<std::string> Subdirectories(const std::string& directory);

    DirectorySelection& selection_;
    platform::DriveMap& drives_;
    platform::FileSystem& fileSystem_;
    ui::Forms& forms_;
    ui::Prompter& prompter_;
    CenterFormFunction centerForm_;
    // Set while the program sets the lists (Load, a drive change undone): their drive change
    // is not the user's.
    bool settingLists_ = false;
};

} // namespace settings
