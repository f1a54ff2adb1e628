/*
 * Checks what the information editor needs before showing it: a missing prerequisite ends the
 * click with a message.
 */
#include "aircraftcfg/InformationEditor.h"

namespace aircraftcfg {

void InformationEditor::mnuInformation_Click() {
    if (!s_.fileSystem.IsFile(s_.packages.GetLocations().gMSFSDir + "fs2002.exe")) {
        s_.prompter.MsgBox(kFS2002OnlyMessage, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return;
    }
    if (s_.packages.ReadResults().gCfgLineCount < 1) {
        s_.prompter.MsgBox(kAircraftCfgNotFoundMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return;
    }
    // This notice does not stop the editor, which opens afterwards. The installed folder is looked
    // up only while the stowhold view is shown.
    if (s_.stowholdViewShown() &&
        !s_.packages.Queries().FindInstalledAircraftDir(s_.selectedPackageName()).empty()) {
        s_.prompter.MsgBox(kInstalledInformationNotice, ui::MsgButtons::OK,
                           ui::MsgIcon::Information);
    }
    s_.forms.ShowModal(window_);
}

} // namespace aircraftcfg
