/*
 * Ties each command code to its menu item, its toolbar key and the method that carries it out,
 * with one table for each view. WireCommands walks the tables to connect the menu items, the
 * toolbar looks rows up by key, and RunInTestOrder looks them up by code. A null key means that no
 * toolbar button runs the command.
 */
#include "mainwindow/MainWindow.h"

namespace mainwindow {

std::span<const CommandRow<StowholdCommand>> MainWindow::StowholdCommands() {
    using C = StowholdCommand;
    using F = frmStowhold;
    using W = MainWindow;
    // Static because the returned span only points at the rows; a plain local array would be gone
    // once the method returned. Row order does not decide execution order, but codes must stay
    // unique: RunInTestOrder takes the last match and throws when there is none. Rows may share a
    // method, as Compress and Decompress do, because it receives the code.
    static const CommandRow<StowholdCommand> rows[] = {
        {C::StowholdToMsfs, &F::mnuStowholdToMsfs, "Install", &W::InstallPackage},
        {C::RemoveFromMsfs, &F::mnuRemoveFromMsfs, "Uninstall", &W::UninstallPackage},
        {C::RemoveFromStowhold, &F::mnuRemoveFromStowhold, "RemovePackage",
         &W::RemovePackageFromStowhold},
        {C::Rename, &F::mnuRename, nullptr, &W::RenamePackage},
        {C::CreatePanelAlias, &F::mnuCreatePanelAlias, nullptr, &W::CreateAlias},
        {C::CreateSoundAlias, &F::mnuCreateSoundAlias, nullptr, &W::CreateAlias},
        {C::PastePanelAlias, &F::mnuPastePanelAlias, nullptr, &W::PasteAlias},
        {C::PasteSoundAlias, &F::mnuPasteSoundAlias, nullptr, &W::PasteAlias},
        {C::RestoreOldPanel, &F::mnuRestoreOldPanel, nullptr, &W::RestoreOldCfg},
        {C::RestoreOldSound, &F::mnuRestoreOldSound, nullptr, &W::RestoreOldCfg},
        {C::CheckRefs, &F::mnuCheckRefs, nullptr, &W::CheckAliasesToPackage},
        {C::GaugeCrosscheck, &F::mnuGaugeCrosscheck, nullptr, &W::CrosscheckGauges},
        {C::CopyToStaging, &F::mnuCopyToStaging, nullptr, &W::CopyPackageToStaging},
        {C::Compress, &F::mnuCompress, "Compress", &W::CompressShownPackage},
        {C::Decompress, &F::mnuDecompress, "Decompress", &W::CompressShownPackage},
    };
    return rows;
}

std::span<const CommandRow<StagingCommand>> MainWindow::StagingCommands() {
    using C = StagingCommand;
    using F = frmStowhold;
    using W = MainWindow;
    // "Install" and "RemovePackage" also occur in the Stowhold table, so the shown view decides
    // which row runs. "ProcessZip" and "ImportFromMSFS" occur only here, which makes the toolbar
    // switch to Staging first; adding either key to the other table would end that.
    static const CommandRow<StagingCommand> rows[] = {
        {C::StagingToStowhold, &F::mnuStagingToStowhold, "Install", &W::AcceptStaging},
        {C::ProcessZipFile, &F::mnuProcessZipFile, "ProcessZip", &W::ProcessZipFile},
        {C::ImportFromMSFS, &F::mnuImportFromMSFS, "ImportFromMSFS", &W::ImportPackageFromMSFS},
        {C::RemoveStaging, &F::mnuRemoveStaging, "RemovePackage", &W::RemoveAllFromStaging},
        {C::RemovePanelFromStaging, &F::mnuRemovePanelFromStaging, nullptr,
         &W::RemovePanelFromStaging},
        {C::RemoveAircraftFromStaging, &F::mnuRemoveAircraftFromStaging, nullptr,
         &W::RemoveAircraftFromStaging},
        {C::RemoveSoundFromStaging, &F::mnuRemoveSoundFromStaging, nullptr,
         &W::RemoveSoundFromStaging},
    };
    return rows;
}

} // namespace mainwindow
