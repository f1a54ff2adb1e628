/*
 * Carries out the main window's commands by passing them to the subsystems that own them. Where a
 * plain forward is not enough, it supplies a mode, picks the remembered alias, or shows a window
 * and then reads its result.
 */
#include "app/SessionOperations.h"

#include "aircraftcfg/AliasLines.h"

namespace app {

namespace {

constexpr int kRemoveGauges = 2;

} // namespace

bool SessionOperations::CopyPackage(const std::string& dest) {
    // The call gets a local copy, so dest keeps the caller's value whatever happens to target.
    std::string target = dest;
    return p_.transfers.CopyPackage(target);
}

bool SessionOperations::RemovePackageGauges() {
    return p_.transfers.InstallOrRemovePackageGauges(p_.gMSFSDir, kRemoveGauges);
}

bool SessionOperations::RewriteAliasLines(const std::string& installedTarget,
                                          const std::string& cfgFile) {
    return aircraftcfg::RewriteAliasLines(p_.fileSystem, p_.prompter, installedTarget, cfgFile);
}

// Each kind pastes what the last create of that kind remembered.
void SessionOperations::PasteAlias(const std::string& kind, const std::string& packageName,
                                   const std::string& packageDir) {
    // Any kind other than "panel" gets the sound alias.
    const aircraftcfg::AliasClipboard& clipboard = p_.aliases.Clipboard();
    p_.aliases.PasteAlias(kind, packageName, packageDir,
                          kind == "panel" ? clipboard.gCopiedPanelAlias
                                          : clipboard.gCopiedSoundAlias);
}

std::optional<std::vector<std::string>>
SessionOperations::CompressPackage(const std::string& packageDir, bool compress) {
    return p_.compression.CompressPackage(packageDir, compress);
}

std::string SessionOperations::ShowRename() {
    p_.forms.ShowModal(p_.renameWindow);
    return p_.renameWindow.RenamedTo();
}

// The window's Load does the whole processing; it is unloaded as soon as it was shown.
bool SessionOperations::ProcessZipIntoStaging() {
    // The window object belongs to the session and survives Unload, so StagingChanged can still be
    // read afterwards.
    p_.forms.ShowModeless(p_.unzipWindow);
    p_.forms.Unload(p_.unzipWindow);
    return p_.unzipWindow.StagingChanged();
}

} // namespace app
