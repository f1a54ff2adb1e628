#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mainwindow {

// The working procedures of the other subsystems that the two dispatchers call. The session
// supplies them; an operation whose subsystem is not part of the program yet says so and
// reports that nothing was done.
class CommandOperations {
public:
    virtual ~CommandOperations() = default;

    // Copies the loaded package into the new directory dest (no trailing "\"); false when
    // nothing was copied (the copy has said why).
    virtual bool CopyPackage(const std::string& dest) = 0;
    // Removes the loaded package's gauges from the simulator unless another installed panel
    // or the stock list needs them; false when one that should go stayed (it was reported).
    virtual bool RemovePackageGauges() = 0;
    // Lists the aircraft below dir that use the package's kind ("panel" or "sound") through
    // an alias, under either form of its name; true when one was found or when not every
    // configuration file could be read (the search has said so).
    virtual bool FindAliasUsers(const std::string& dir, const std::string& kind,
                                const std::string& packageName) = 0;
    // From Begin to End the searches for alias users and for used gauges share one walk of
    // each directory for panel.cfg and sound.cfg, and one read of each file found; the files
    // must not change meanwhile but for removed directories, which the searches are told of.
    virtual void BeginSharedSearches() = 0;
    virtual void EndSharedSearches() = 0;
    virtual void SearchedDirectoryRemoved(const std::string& dir) = 0;
    // Rewrites every alias= line of the installed cfgFile to the installed target's name;
    // false when the file could not be rewritten (it was reported).
    virtual bool RewriteAliasLines(const std::string& installedTarget,
                                   const std::string& cfgFile) = 0;
    // The gauge crosscheck of the installed package, shown modal.
    virtual void ShowInstallStatus() = 0;
    // Compresses or decompresses the package's files: the files that failed, or nothing when
    // compressing found every file compressed already.
    virtual std::optional<std::vector<std::string>> CompressPackage(const std::string& packageDir,
                                                                    bool compress) = 0;
    // Asks for a ZIP archive and unpacks it into Staging; false when nothing was unpacked.
    virtual bool ProcessZipIntoStaging() = 0;
    virtual void RemovePanelFiles() = 0;
    virtual void RemoveAircraftFiles() = 0;
    virtual void RemoveSoundFiles() = 0;
    virtual void RefreshPackageListWindow() = 0;
    // An import from the simulator left gauges to copy into Staging; the copy clears it.
    virtual bool ImportGaugesPending() = 0;
    // The import's crosscheck and gauge copy; false when a gauge could not be copied (it was
    // reported).
    virtual bool CopyCrosscheckGauges() = 0;
    // Panel and sound aliases of the package shown in the Stowhold view; kind is "panel" or
    // "sound", packageDir the package's folder ending in "\". Each reports and refuses itself.
    virtual void CreateAlias(const std::string& kind, const std::string& packageName) = 0;
    virtual void PasteAlias(const std::string& kind, const std::string& packageName,
                            const std::string& packageDir) = 0;
    virtual void RestoreOldCfg(const std::string& kind, const std::string& packageName,
                               const std::string& packageDir) = 0;
    // The rename window for the package shown in the Stowhold view, shown modal: the
    // package's new folder name, or empty when it kept its name.
    virtual std::string ShowRename() = 0;
    // Shows the import window; returns when it has closed, imported or not.
    virtual void ImportFromMSFS() = 0;
};

} // namespace mainwindow
