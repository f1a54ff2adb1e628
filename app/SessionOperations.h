/*
 * Gives the main window one interface for its commands while the work stays in the subsystems.
 * Parts carries references to those subsystems, and the methods forward to them, the shortest ones
 * inline here. The only state kept besides is the batch of shared searches, which lives from
 * BeginSharedSearches to EndSharedSearches.
 */
#pragma once

#include "aircraftcfg/PanelSoundAliases.h"
#include "aircraftcfg/frmRename.h"
#include "archives/PackageCompression.h"
#include "archives/frmUnzip.h"
#include "mainwindow/CommandOperations.h"
#include "mainwindow/PackageLists.h"
#include "platform/FileSystem.h"
#include "transfers/GaugeCrosscheck.h"
#include "transfers/MSFSImport.h"
#include "transfers/PackageTransfers.h"
#include "transfers/StagingCleanup.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

namespace app {

// The dispatchers' operations, each the procedure of the subsystem that owns it.
class SessionOperations : public mainwindow::CommandOperations {
public:
    // Holds references only, so copying it into p_ copies no subsystem, and everything named here
    // must outlive the operations.
    struct Parts {
        platform::FileSystem& fileSystem;
        ui::Prompter& prompter;
        // Being a reference to the store's own string, it gives RemovePackageGauges the directory
        // as it is at the time of the call, even after the locations have changed.
        std::string& gMSFSDir;
        transfers::PackageTransfers& transfers;
        transfers::StagingCleanup& stagingCleanup;
        transfers::GaugeCrosscheck& crosscheck;
        transfers::MSFSImport& msfsImport;
        archives::PackageCompression& compression;
        ui::Forms& forms;
        archives::frmUnzip& unzipWindow;
        mainwindow::PackageLists& lists;
        aircraftcfg::PanelSoundAliases& aliases;
        aircraftcfg::frmRename& renameWindow;
    };
    explicit SessionOperations(Parts parts) : p_(parts) {}

    bool CopyPackage(const std::string& dest) override;
    bool RemovePackageGauges() override;
    bool FindAliasUsers(const std::string& dir, const std::string& kind,
                        const std::string& packageName) override {
        return p_.transfers.References().FindAliasUsers(dir, kind, packageName);
    }
    // Opens a batch on the same References() object that FindAliasUsers searches, naming the two
    // files concerned. Beginning again without an end destroys the open batch before the new one
    // is made.
    void BeginSharedSearches() override {
        sharedSearches_.emplace(p_.transfers.References(),
                                std::vector<std::string>{"panel.cfg", "sound.cfg"});
    }
    // Destroying the batch is what ends it; without an open batch this does nothing.
    void EndSharedSearches() override { sharedSearches_.reset(); }
    void SearchedDirectoryRemoved(const std::string& dir) override {
        p_.transfers.References().ForgetRemovedDirectory(dir);
    }
    bool RewriteAliasLines(const std::string& installedTarget, const std::string& cfgFile) override;
    void ShowInstallStatus() override { p_.crosscheck.ShowInstallStatus(); }
    std::optional<std::vector<std::string>> CompressPackage(const std::string& packageDir,
                                                            bool compress) override;
    bool ProcessZipIntoStaging() override;
    void RemovePanelFiles() override { p_.stagingCleanup.RemovePanelFiles(); }
    void RemoveAircraftFiles() override { p_.stagingCleanup.RemoveAircraftFiles(); }
    void RemoveSoundFiles() override { p_.stagingCleanup.RemoveSoundFiles(); }
    void RefreshPackageListWindow() override { p_.lists.RefreshPackageListWindow(); }
    // The session hands this same crosscheck state to the MSFS import, so the flag read here is
    // one that both parts can reach.
    bool ImportGaugesPending() override { return p_.crosscheck.State().gImportGaugesPending; }
    bool CopyCrosscheckGauges() override { return p_.crosscheck.CopyCrosscheckGauges(); }
    void CreateAlias(const std::string& kind, const std::string& packageName) override {
        p_.aliases.CreateAlias(kind, packageName);
    }
    void PasteAlias(const std::string& kind, const std::string& packageName,
                    const std::string& packageDir) override;
    void RestoreOldCfg(const std::string& kind, const std::string& packageName,
                       const std::string& packageDir) override {
        p_.aliases.RestoreOldCfg(kind, packageName, packageDir);
    }
    std::string ShowRename() override;
    void ImportFromMSFS() override { p_.msfsImport.ShowImportWindow(); }

private:
    Parts p_;
    // Empty outside a Begin and End pair. A batch still open when the operations are destroyed
    // goes with them, and the session declares transfers_ earlier than operations_, so the
    // searches it was made on still exist at that moment.
    std::optional<transfers::ReferenceSearch::Batch> sharedSearches_;
};

} // namespace app
