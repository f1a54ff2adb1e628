#pragma once

#include "platform/FileSystem.h"
#include "store/PackageStore.h"
#include "ui/Prompter.h"

#include <string>

namespace aircraftcfg {

inline constexpr const char* kPasteProblemMessage =
    "Problem encountered.  The file(s) may be set to READ ONLY mode (i.e. they're on a CD ROM).";
inline constexpr const char* kRestoreProblemMessage =
    "Problem encountered.  The file or directory may be set to READ ONLY mode (i.e. they're on "
    "a CD ROM).";

// "This package already contains an old<kind>.cfg file.  Pasting a <kind> alias would
// replace its own <kind>.cfg file, which could not be restored."
std::string OldCfgInTheWayMessage(const std::string& kind);

// The alias sources remembered by the last create of each kind: "<package>\panel" and
// "<package>\sound"; empty until then.
struct AliasClipboard {
    std::string gCopiedPanelAlias;
    std::string gCopiedSoundAlias;
};

// Creating, pasting and restoring panel and sound aliases of the collection package loaded
// in the Stowhold view. kind is "panel" or "sound"; packageDir is the package's folder in
// the collection, ending in "\".
class PanelSoundAliases {
public:
    PanelSoundAliases(platform::FileSystem& fileSystem, ui::Prompter& prompter,
                      store::PackageStore& packages)
        : fileSystem_(fileSystem), prompter_(prompter), packages_(packages) {}

    // Remembers the package's own configuration of the kind as the alias source.
    void CreateAlias(const std::string& kind, const std::string& packageName);
    // Gives the package an alias file naming copiedAlias; its own file is kept once as
    // old<kind>.cfg. Refused while the package holds its own file and old<kind>.cfg already.
    void PasteAlias(const std::string& kind, const std::string& packageName,
                    const std::string& packageDir, const std::string& copiedAlias);
    // Puts old<kind>.cfg back as <kind>.cfg.
    void RestoreOldCfg(const std::string& kind, const std::string& packageName,
                       const std::string& packageDir);

    AliasClipboard& Clipboard() { return clipboard_; }

private:
    // Tells why, and answers true, when the package is installed in the simulator; doing is
    // what is refused to the kind's file ("replacing", "restoring").
    bool RefusedWhileInstalled(const std::string& packageName, const std::string& doing,
                               const std::string& kind);
    // Clears the attributes of the file when it exists.
    void MakeReplaceable(const std::string& path);
    // The file's bytes and modification time go to target, which is replaced whole.
    void CopyWhole(const std::string& source, const std::string& target);
    // Clears the attributes and deletes; a missing file is no error, any other failure throws.
    void DeleteForced(const std::string& path);

    platform::FileSystem& fileSystem_;
    ui::Prompter& prompter_;
    store::PackageStore& packages_;
    AliasClipboard clipboard_;
};

} // namespace aircraftcfg
