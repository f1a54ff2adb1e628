#include "mainwindow/MainWindow.h"
#include "mainwindow/ViewTexts.h"

#include <span>
#include <string>
#include <utility>

namespace mainwindow {

namespace {

template <class Command>
const CommandRow<Command>* RowWithKey(std::span<const CommandRow<Command>> rows,
                                      const std::string& key) {
    for (const CommandRow<Command>& row : rows) {
        if (row.toolbarKey != nullptr && key == row.toolbarKey) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

// Each Options item runs its command in its view's dispatcher, as the command table says.
void MainWindow::WireCommands() {
    frmStowhold& f = form_;
    for (const CommandRow<StowholdCommand>& row : StowholdCommands()) {
        (f.*row.item).OnClick = [this, code = row.code] { RunStowholdCommand(code); };
    }
    for (const CommandRow<StagingCommand>& row : StagingCommands()) {
        (f.*row.item).OnClick = [this, code = row.code] { RunStagingCommand(code); };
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
    // The command tables give the keys of the command buttons. Install and RemovePackage run
    // the shown view's command; a key only Staging has switches to the Staging view first; a
    // key only the Stowhold view has does nothing in the Staging view.
    const CommandRow<StowholdCommand>* stowhold = RowWithKey(StowholdCommands(), key);
    const CommandRow<StagingCommand>* staging = RowWithKey(StagingCommands(), key);
    if (stowhold != nullptr && gStowholdMode) {
        RunStowholdCommand(stowhold->code);
    } else if (staging != nullptr && stowhold == nullptr) {
        // The switch to Staging belongs to the command: a failure of its load ends it
        // without "Done." too.
        const CommandRun run(*this);
        if (HeaderShows(kStowholdHeader)) {
            ShowStagingView(false);
        }
        RunStagingCommand(staging->code);
    } else if (staging != nullptr && !gStowholdMode) {
        RunStagingCommand(staging->code);
    }
}

} // namespace mainwindow
