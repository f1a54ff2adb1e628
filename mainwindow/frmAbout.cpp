/*
 * Fills and runs the About box: the constructor sets the looks and wires the clicks, and Form_Load
 * adds the captions. The system information button looks for the tool through the registry, and
 * each way of failing to start it ends in the same "unavailable" message.
 */
#include "mainwindow/frmAbout.h"

#include "mainwindow/MainWindowArt.h"
#include "mainwindow/WineMissingReport.h"

namespace mainwindow {

namespace {

constexpr ui::Rgb kLinkBlue{0, 0, 255};

} // namespace

bool GetKeyValue(platform::Registry& registry, platform::RegistryRoot keyRoot,
                 const std::string& keyName, const std::string& valueName, std::string& keyValue) {
    std::optional<std::string> value = registry.ReadString(keyRoot, keyName, valueName);
    if (!value) {
        keyValue.clear();
        return false;
    }
    // Registry text may be stored with its terminator, which would otherwise stay inside the path.
    // Just one is dropped, and empty data is left as it is.
    if (!value->empty() && value->back() == '\0') {
        value->pop_back();
    }
    keyValue = std::move(*value);
    return true;
}

frmAbout::frmAbout(AboutBoxServices services)
    : Form("frmAbout", ui::BorderStyle::FixedDialog, {6540, 4350}), s_(std::move(services)) {
    SetShowInTaskbar(false);
    picIcon.SetPicture(ProgramIcon());
    lblTitle.SetFont({"Comic Sans MS", 9.75, true});
    lblWebsite.SetForeColor(kLinkBlue);
    lblWebsite.SetFont({"MS Sans Serif", 8.25, true, true});
    cmdOK.SetDefault(true);
    cmdOK.SetCancel(true);
    // The handlers hold this pointer, so the form must stay at its address while its controls can
    // be clicked.
    cmdOK.OnClick = [this] { cmdOK_Click(); };
    cmdSysInfo.OnClick = [this] { cmdSysInfo_Click(); };
    lblWebsite.OnClick = [this] { lblWebsite_Click(); };
}

void frmAbout::Form_Load() {
    // The callback may be left unset; calling an empty std::function would throw.
    if (s_.centerForm) {
        s_.centerForm(*this);
    }
    SetCaption(std::string("About ") + ui::kApplicationTitle);
    lblVersion.SetCaption("Version " + std::to_string(s_.versionMajor) + "." +
                          std::to_string(s_.versionMinor));
    lblTitle.SetCaption(ui::kApplicationTitle);
    lblWebsite.SetCaption(kSupportWebsite);
}

void frmAbout::cmdOK_Click() {
    s_.forms.Unload(*this);
}

void frmAbout::lblWebsite_Click() {
    s_.shell.OpenUrl(kSupportWebsite);
}

void frmAbout::StartSysInfo() {
    const std::string path = SysInfoPath();
    if (!path.empty()) {
        const platform::ShellResult started =
            s_.shell.StartProgram(path, {}, platform::WindowState::NormalFocus);
        // Only a real start returns here; an empty path or a failed start goes on to the message
        // at the end.
        if (started.Started()) {
            return;
        }
        ReportIfWineMissing(s_.prompter, path, started);
    }
    s_.prompter.MsgBox(kSysInfoUnavailableMessage, ui::MsgButtons::OK, ui::MsgIcon::None);
}

// The tool's own path first; else its directory, when the program is there.
std::string frmAbout::SysInfoPath() {
    std::string path;
    if (GetKeyValue(s_.registry, platform::RegistryRoot::LocalMachine, kSysInfoPathKey,
                    kSysInfoPathValue, path)) {
        return path;
    }
    std::string dir;
    if (GetKeyValue(s_.registry, platform::RegistryRoot::LocalMachine, kSysInfoLocationKey,
                    kSysInfoLocationValue, dir)) {
        const std::string program = dir + "\\MSINFO32.EXE";
        // The registry gives only a directory here, so the program's presence is checked before
        // its path is answered.
        if (s_.fileSystem.IsFile(program)) {
            return program;
        }
    }
    return {};
}

} // namespace mainwindow
