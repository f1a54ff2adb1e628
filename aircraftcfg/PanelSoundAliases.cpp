/*
 * Lets one aircraft package use another's panel or sound configuration through a small .cfg file
 * that holds only an alias line. Creating an alias touches no file: it stores "<package>\<kind>"
 * in the clipboard member. Pasting receives such a text as a parameter and writes it into the
 * target's .cfg, and restoring puts the saved old file back. The checks go by the package store's
 * file list and last read results, so the package concerned has to be the one loaded there. A
 * FileError from any file step in pasting or restoring ends in a single message box.
 */
#include "aircraftcfg/PanelSoundAliases.h"

#include "platform/Encoding.h"
#include "platform/FileError.h"
#include "ui/PlainPrompts.h"

namespace aircraftcfg {

namespace {

void Warn(ui::Prompter& prompter, const std::string& text) {
    prompter.MsgBox(text, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
}

std::string CreatedMessage(const std::string& kind) {
    return "Done.\r\n\r\nNow you can easily create a new " + kind +
           ".cfg file containing the created alias for any package (aircraft) by selecting the "
           "package and picking the 'Paste " +
           kind + " alias' option.  The current " + kind +
           ".cfg file for that package, if it exists, will be renamed to old" + kind +
           ".cfg and can be easily restored by picking the 'Restore old " + kind + "' option.";
}

std::string UsesAliasMessage(const std::string& kind, const std::string& capitalKind) {
    return "This package uses a " + kind + " alias as shown.  " + capitalKind +
           " aliases can only be created for original " + kind +
           " configurations.  Select the package that's used for the " + kind +
           " alias so that you can create an alias to it.";
}

// The folder of a kind in a package folder, and its own and its saved configuration.
struct AliasFiles {
    std::string kindDir;
    std::string cfg;
    std::string oldCfg;
};

// kind is appended straight to packageDir, which is why that has to end in "\": "C:\Planes\Cub\"
// and "panel" give "C:\Planes\Cub\panel\panel.cfg" and "C:\Planes\Cub\panel\oldpanel.cfg".
AliasFiles AliasFilesOf(const std::string& packageDir, const std::string& kind) {
    const std::string kindDir = packageDir + kind;
    return {kindDir, kindDir + "\\" + kind + ".cfg", kindDir + "\\old" + kind + ".cfg"};
}

} // namespace

std::string OldCfgInTheWayMessage(const std::string& kind) {
    return "This package already contains an old" + kind + ".cfg file.  Pasting a " + kind +
           " alias would replace its own " + kind + ".cfg file, which could not be restored.";
}

void PanelSoundAliases::CreateAlias(const std::string& kind, const std::string& packageName) {
    if (!packages_.Queries().FileInPackageList(kind + ".cfg")) {
        Warn(prompter_, "The current package does not contain a " + kind +
                            ".cfg file.  Cannot create " + kind + " alias.");
        return;
    }
    const store::ReaderState& read = packages_.ReadResults();
    const bool panel = kind == "panel";
    // A non-empty alias in the read results means that the package's .cfg is itself an alias.
    // Refusing it here keeps aliases from pointing at other aliases.
    if (!(panel ? read.gPanelAlias : read.gSoundAlias).empty()) {
        prompter_.MsgBox(UsesAliasMessage(kind, panel ? "Panel" : "Sound"), ui::MsgButtons::OK,
                         ui::MsgIcon::Information);
        return;
    }
    (panel ? clipboard_.gCopiedPanelAlias : clipboard_.gCopiedSoundAlias) =
        packageName + "\\" + kind;
    // By now the source is stored for this kind only; an alias remembered earlier for the other
    // kind stays as it was.
    ui::Plain(prompter_, CreatedMessage(kind));
}

void PanelSoundAliases::PasteAlias(const std::string& kind, const std::string& packageName,
                                   const std::string& packageDir, const std::string& copiedAlias) {
    if (copiedAlias.empty()) {
        prompter_.MsgBox("You'll have to use the 'Create " + kind +
                             " alias' option on a package "
                             "with the required " +
                             kind + " configuration first.",
                         ui::MsgButtons::OK, ui::MsgIcon::Information);
        return;
    }
    // Pasting "Cub\panel" into the package Cub would make its panel.cfg refer to itself. The
    // comparison is exact, letter case included.
    if (copiedAlias == packageName + "\\" + kind) {
        Warn(prompter_,
             "You cannot paste a " + kind + " alias to the package where you got the alias.");
        return;
    }
    store::StoreQueries& queries = packages_.Queries();
    if (RefusedWhileInstalled(packageName, "replacing", kind)) {
        return;
    }
    // Both answers are taken before any file changes, and the backup below relies on them. With no
    // .cfg there is nothing to save; a .cfg alone is copied to the old name; with both present, an
    // alias is overwritten without a backup, while the package's own file stops the paste.
    const bool hasCfg = queries.FileInPackageList(kind + ".cfg");
    const bool hasOldCfg = queries.FileInPackageList("old" + kind + ".cfg");
    const store::ReaderState& read = packages_.ReadResults();
    // The package's own file would be replaced, and the saved one is another.
    if (hasCfg && hasOldCfg && (kind == "panel" ? read.gPanelAlias : read.gSoundAlias).empty()) {
        Warn(prompter_, OldCfgInTheWayMessage(kind));
        return;
    }
    const AliasFiles files = AliasFilesOf(packageDir, kind);
    try {
        // The backup comes before the replacement: if the copy throws, the package still has its
        // .cfg untouched. An existing old file is never overwritten here.
        if (hasCfg && !hasOldCfg) {
            CopyWhole(files.cfg, files.oldCfg);
        }
        // A package that had no folder of this kind gets one, since the alias file is written
        // inside it.
        if (!fileSystem_.IsDirectory(files.kindDir)) {
            fileSystem_.CreateDirectory(files.kindDir);
        }
        // The alias file replaces the own one in one step, so the package never lacks one.
        MakeReplaceable(files.cfg);
        // When the text has no Windows-1252 form, it is written with the bytes it already has.
        const std::string alias = platform::EncodeCp1252(copiedAlias).value_or(copiedAlias);
        // For the alias "Cub\panel" the whole file becomes the two lines "[fltsim]" and
        // "alias=Cub\panel".
        fileSystem_.ReplaceFile(files.cfg, "[fltsim]\r\nalias=" + alias + "\r\n");
    } catch (const platform::FileError&) {
        Warn(prompter_, kPasteProblemMessage);
        return;
    }
    ui::Plain(prompter_, "Done.");
}

void PanelSoundAliases::RestoreOldCfg(const std::string& kind, const std::string& packageName,
                                      const std::string& packageDir) {
    if (!packages_.Queries().FileInPackageList("old" + kind + ".cfg")) {
        Warn(prompter_, "This package does not contain an old" + kind + ".cfg file to restore.");
        return;
    }
    if (RefusedWhileInstalled(packageName, "restoring", kind)) {
        return;
    }
    const AliasFiles files = AliasFilesOf(packageDir, kind);
    try {
        // The saved file replaces the alias file in one step; only then does it go.
        MakeReplaceable(files.cfg);
        // If this throws, the delete is skipped, so the saved file is still there for another try.
        CopyWhole(files.oldCfg, files.cfg);
        DeleteForced(files.oldCfg);
    } catch (const platform::FileError&) {
        Warn(prompter_, kRestoreProblemMessage);
        return;
    }
    ui::Plain(prompter_, "Done.");
}

bool PanelSoundAliases::RefusedWhileInstalled(const std::string& packageName,
                                              const std::string& doing, const std::string& kind) {
    // An empty folder name means the package is not installed. In the other case the message is
    // shown here, so callers just return.
    if (packages_.Queries().FindInstalledAircraftDir(packageName).empty()) {
        return false;
    }
    Warn(prompter_, "This package is installed in Flight Simulator.  Please remove it from MSFS "
                    "before " +
                        doing + " the " + kind + ".cfg file.");
    return true;
}

// Clears a read-only flag that could stand in the way of the replacement. The existence check
// matters because a paste may be creating the file for the first time.
void PanelSoundAliases::MakeReplaceable(const std::string& path) {
    if (fileSystem_.Exists(path)) {
        fileSystem_.SetAttributes(path, platform::kAttrNormal);
    }
}

// The time is set last because writing the content gives the target a new one. Attributes are not
// carried over.
void PanelSoundAliases::CopyWhole(const std::string& source, const std::string& target) {
    fileSystem_.ReplaceFile(target, fileSystem_.ReadFile(source));
    fileSystem_.SetModifiedTime(target, fileSystem_.GetModifiedTime(source));
}

void PanelSoundAliases::DeleteForced(const std::string& path) {
    if (!fileSystem_.Exists(path)) {
        return;
    }
    // Windows refuses to delete a read-only file, so the attributes have to go first.
    fileSystem_.SetAttributes(path, platform::kAttrNormal);
    fileSystem_.DeleteFile(path);
}

} // namespace aircraftcfg
