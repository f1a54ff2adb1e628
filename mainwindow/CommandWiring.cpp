#include "mainwindow/MainWindow.h"
#include "mainwindow/ViewTexts.h"

#include <utility>

namespace mainwindow {

// Each Options item stores its index as the command code and runs its view's dispatcher; the
// toolbar maps its keys to the same codes.
void MainWindow::WireCommands() {
    frmStowhold& f = form_;
    const std::pair<ui::MenuItem*, int> stowholdItems[] = {
        {&f.mnuStowholdToMsfs, 0},  {&f.mnuRemoveFromMsfs, 1},   {&f.mnuRemoveFromStowhold, 2},
        {&f.mnuRename, 3},          {&f.mnuCreatePanelAlias, 4}, {&f.mnuCreateSoundAlias, 5},
        {&f.mnuPastePanelAlias, 6}, {&f.mnuPasteSoundAlias, 7},  {&f.mnuRestoreOldPanel, 8},
        {&f.mnuRestoreOldSound, 9}, {&f.mnuCheckRefs, 11},       {&f.mnuGaugeCrosscheck, 12},
        {&f.mnuCopyToStaging, 13},  {&f.mnuCompress, 14},        {&f.mnuDecompress, 15}};
    for (auto [item, code] : stowholdItems) {
        item->OnClick = [this, code = code] {
            gCommand = code;
            RunStowholdCommand();
        };
    }
    const std::pair<ui::MenuItem*, int> stagingItems[] = {
        {&f.mnuStagingToStowhold, 0},      {&f.mnuProcessZipFile, 1},
        {&f.mnuImportFromMSFS, 2},         {&f.mnuRemoveStaging, 4},
        {&f.mnuRemovePanelFromStaging, 5}, {&f.mnuRemoveAircraftFromStaging, 6},
        {&f.mnuRemoveSoundFromStaging, 7}};
    for (auto [item, code] : stagingItems) {
        item->OnClick = [this, code = code] {
            gCommand = code;
            RunStagingCommand();
        };
    }
    f.Toolbar1.OnButtonClick = [this](const ui::ToolbarButton& button) {
        Toolbar1_ButtonClick(button.key);
    };
}

void MainWindow::Toolbar1_ButtonClick(const std::string& key) {
    frmStowhold& f = form_;
    const std::pair<const char*, ui::MenuItem*> sameAsMenu[] = {
        {"ListAllPackages", &f.mnuListAllPackages},
        {"ListInstalledPackages", &f.mnuListInstalledPackages},
        {"PhotoGalleryCategory", &f.mnuPhotosByCategory},
        {"PhotoGalleryAll", &f.mnuPhotosForAll},
        {"UnusedGauges", &f.mnuListUnusedGauges},
        {"RunMSFS", &f.mnuRunMSFS},
        {"ReadNotes", &f.mnuReadNotes},
        {"Information", &f.mnuInformation}};
    for (auto [menuKey, item] : sameAsMenu) {
        if (key == menuKey) {
            item->Click();
            return;
        }
    }
    if (key == "ProcessZip" || key == "ImportFromMSFS") {
        if (HeaderShows(kStowholdHeader)) {
            ShowStagingView(false);
        }
        gCommand = key == "ProcessZip" ? 1 : 2;
        RunStagingCommand();
    } else if (key == "Decompress" || key == "Compress") {
        if (gStowholdMode) {
            gCommand = key == "Compress" ? 14 : 15;
            RunStowholdCommand();
        }
    } else if (key == "Install") {
        gCommand = 0;
        gStowholdMode ? RunStowholdCommand() : RunStagingCommand();
    } else if (key == "Uninstall") {
        if (gStowholdMode) {
            gCommand = 1;
            RunStowholdCommand();
        }
    } else if (key == "RemovePackage") {
        gCommand = gStowholdMode ? 2 : 4;
        gStowholdMode ? RunStowholdCommand() : RunStagingCommand();
    }
}

} // namespace mainwindow
