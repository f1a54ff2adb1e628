#pragma once

#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

#include <functional>
#include <string>

namespace mainwindow {

inline constexpr const char* kSupportWebsite = "http://www.stowhold.com";
inline constexpr const char* kSysInfoUnavailableMessage =
    "System Information Is Unavailable At This Time";
inline constexpr const char* kSysInfoPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoPathValue = "PATH";
inline constexpr const char* kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kSysInfoLocationValue = "MSINFO";

// Reads a string value; on failure keyValue is emptied and the answer is false. A closing NUL
// of the data is dropped.
bool GetKeyValue(platform::Registry& registry, platform::RegistryRoot keyRoot,
                 const std::string& keyName, const std::string& valueName, std::string& keyValue);

struct AboutBoxServices {
    platform::Registry& registry;
    platform::FileSystem& fileSystem;
    platform::Shell& shell;
    ui::Prompter& prompter;
    ui::Forms& forms;
    // Places the window in the middle of the screen.
    std::function<void(ui::Form&)> centerForm;
    // The two numbers of the program's version the splash window shows.
    int versionMajor = 0;
    int versionMinor = 0;
};

// The About box: title, version, description, the support website and the system
// information tool. Shown modeless, without an owner.
class frmAbout : public ui::Form {
public:
    explicit frmAbout(AboutBoxServices services);

    ui::PictureBox picIcon{*this, "picIcon", {240, 240, 510, 510}};
    ui::Label lblTitle{*this, "lblTitle", {1050, 240, 3525, 360}};
    ui::Label lblVersion{*this, "lblVersion", {1080, 600, 1005, 225}};
    ui::Label lblFor{*this,
                     "lblFor",
                     {1080, 840, 5295, 255},
                     "For Microsoft Flight Simulator 2002, 2000 and 98"};
    ui::Label lblDescription{
        *this,
        "lblDescription",
        {240, 1320, 6165, 1575},
        "Description:  Stowhold Manager is a complete solution for taking care of your "
        "aircraft, panels and sounds.  It automatically unzips and recognizes packages you "
        "download from the internet or import from those already installed in MSFS.  It allows "
        "you to categorize (customizable) your collection, to easily recognize and select "
        "packages by images, to keep the MSFS aircraft directory free of aircraft you don't "
        "currently want to fly, to keep the MSFS gauge directory clean,  and to keep your "
        "collection compressed so that it takes up less hard drive or CD rom space."};
    ui::Line Line1{*this, "Line1", 120, 2880, 6360, 2880};
    ui::Label Label1{*this,
                     "Label1",
                     {240, 3120, 6135, 375},
                     "For support, updates and answers to your questions, please visit the "
                     "Stowhold Manager website:"};
    ui::Label lblWebsite{*this, "lblWebsite", {240, 3480, 6135, 375}};
    ui::Button cmdOK{*this, "cmdOK", {240, 3840, 1260, 345}, "OK"};
    ui::Button cmdSysInfo{*this, "cmdSysInfo", {1680, 3840, 1245, 345}, "&System Info..."};

    void Form_Load() override;
    void cmdOK_Click();
    void cmdSysInfo_Click() { StartSysInfo(); }
    // Opens the support website in the browser; a failure is not reported.
    void lblWebsite_Click();
    // Starts the system information tool the registry names, or says it is unavailable.
    void StartSysInfo();

private:
    std::string SysInfoPath();

    AboutBoxServices s_;
};

} // namespace mainwindow
