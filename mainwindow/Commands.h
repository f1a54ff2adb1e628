#pragma once

#include "ui/MenuItem.h"

namespace mainwindow {

class MainWindow;
class frmStowhold;

// The commands of the Stowhold view's Options menu; each value is its item's index there.
// Code 10 has no item.
enum class StowholdCommand {
    StowholdToMsfs = 0,
    RemoveFromMsfs = 1,
    RemoveFromStowhold = 2,
    Rename = 3,
    CreatePanelAlias = 4,
    CreateSoundAlias = 5,
    PastePanelAlias = 6,
    PasteSoundAlias = 7,
    RestoreOldPanel = 8,
    RestoreOldSound = 9,
    CheckRefs = 11,
    GaugeCrosscheck = 12,
    CopyToStaging = 13,
    Compress = 14,
    Decompress = 15,
};

// The commands of the Staging view's Options menu; each value is its item's index there.
// Code 3 has no item.
enum class StagingCommand {
    StagingToStowhold = 0,
    ProcessZipFile = 1,
    ImportFromMSFS = 2,
    RemoveStaging = 4,
    RemovePanelFromStaging = 5,
    RemoveAircraftFromStaging = 6,
    RemoveSoundFromStaging = 7,
};

// The code as gCommand holds it.
constexpr int Code(StowholdCommand command) {
    return static_cast<int>(command);
}
constexpr int Code(StagingCommand command) {
    return static_cast<int>(command);
}

// Each dispatcher tests the code against its commands in this fixed order, and a block's
// handler returns the code the later tests see. So a handler chains a command that comes later
// in the order by returning it (accepting Staging returns RemoveStaging, which comes next), and
// a command run inside a block as a nested run of its own (RemoveFromMsfs inside
// RemoveFromStowhold, RemoveFromStowhold inside CopyToStaging) comes earlier in the order than
// the block that runs it, so it does not run a second time when the handler returns its code.
inline constexpr StowholdCommand kStowholdTestOrder[] = {StowholdCommand::StowholdToMsfs,
                                                         StowholdCommand::RemoveFromMsfs,
                                                         StowholdCommand::RemoveFromStowhold,
                                                         StowholdCommand::CopyToStaging,
                                                         StowholdCommand::Rename,
                                                         StowholdCommand::CreatePanelAlias,
                                                         StowholdCommand::PastePanelAlias,
                                                         StowholdCommand::RestoreOldPanel,
                                                         StowholdCommand::CreateSoundAlias,
                                                         StowholdCommand::PasteSoundAlias,
                                                         StowholdCommand::RestoreOldSound,
                                                         StowholdCommand::Compress,
                                                         StowholdCommand::Decompress,
                                                         StowholdCommand::CheckRefs,
                                                         StowholdCommand::GaugeCrosscheck};
inline constexpr StagingCommand kStagingTestOrder[] = {StagingCommand::StagingToStowhold,
                                                       StagingCommand::RemoveStaging,
                                                       StagingCommand::RemovePanelFromStaging,
                                                       StagingCommand::RemoveSoundFromStaging,
                                                       StagingCommand::RemoveAircraftFromStaging,
                                                       StagingCommand::ProcessZipFile,
                                                       StagingCommand::ImportFromMSFS};

// One command: its code, the menu item that carries it, the key of the toolbar button that
// runs it (nullptr for none) and the handler of its block, which returns the code the later
// tests of the dispatcher see.
template <class Command> struct CommandRow {
    Command code;
    ui::MenuItem frmStowhold::*item;
    const char* toolbarKey;
    Command (MainWindow::*handler)(Command code);
};

} // namespace mainwindow
