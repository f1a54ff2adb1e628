#pragma once

#include "mainwindow/CommandOperations.h"
#include "mainwindow/Commands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/PackageLists.h"
#include "mainwindow/frmStowhold.h"
#include "settings/MainWindowGeometry.h"
#include "store/MainWindowLink.h"
#include "store/PackageDisplay.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace mainwindow {

// The main window's controller: owns frmStowhold, builds its two views, handles the
// selection and the buttons, and offers the package store and the settings what they need of
// the window.
class MainWindow : public store::MainWindowLink,
                   public store::PackageDisplay,
                   public settings::MainWindowGeometry {
public:
    explicit MainWindow(MainWindowServices services);

    frmStowhold& Form() { return form_; }
    // The list window with its lists.
    PackageLists& Lists() { return packageLists_; }

    // The start-up sequence run by the window's Load, and the saving run by its Unload.
    std::function<void()> OnLoad;
    std::function<void()> OnUnload;
    // Closes the splash window when it is still open; the Stowhold view does it when built.
    std::function<void()> CloseSplash;

    // store::MainWindowLink
    bool StagingViewShown() override;
    std::vector<std::string> CategoryListEntries() override;
    [[noreturn]] void EndProgram() override;

    // store::PackageDisplay
    void ClearComponentList(int kind) override;
    void AddComponentListItem(int kind, const std::string& item) override;
    int ComponentListCount(int kind) override;
    void SetComponentTabEnabled(int kind, bool enabled) override;
    void ShowImageBoxPicture(const ui::Picture& picture) override;
    void ShowPlaceholderPicture() override;
    void SetImageBoxToolTip(const std::string& text) override;
    void SetPictureButtonEnabled(store::PictureButton button, bool enabled) override;
    void SetLabelCaption(store::PackageLabel label, const std::string& caption) override;
    void SetWindowCaption(const std::string& caption) override;
    void SetToolbarButtonEnabled(const std::string& key, bool enabled) override;

    // settings::MainWindowGeometry
    float Top() const override { return static_cast<float>(form_.Top()); }
    float Left() const override { return static_cast<float>(form_.Left()); }
    float Height() const override { return static_cast<float>(form_.Height()); }
    float Width() const override { return static_cast<float>(form_.Width()); }
    void SetTop(float top) override;
    void SetLeft(float left) override;
    void SetHeight(float height) override;
    void SetWidth(float width) override;
    bool IsMinimized() const override;

    // The two views.
    void ShowStowholdView(bool bReloadPackage, bool bSkipCategoryRefresh);
    void ShowStagingView(bool bSkipExeWarning);
    void LoadCategoryCombo();
    std::string GetSelectedPackageName() const;
    // Selects a category ("  -->  " form) or a package by name; entry is left as used.
    bool SelectPackageByName(std::string& entry);
    void UpdateToolbarButtons();
    void ApplyResizeRules();

    // The two command dispatchers: store the command in gCommand and run it on the shown
    // package or on Staging, with the commands it chains; they answer the last code set.
    StowholdCommand RunStowholdCommand(StowholdCommand command);
    StagingCommand RunStagingCommand(StagingCommand command);
    // The one table of each dispatcher's commands, read by the menus, the toolbar and the
    // dispatcher itself.
    static std::span<const CommandRow<StowholdCommand>> StowholdCommands();
    static std::span<const CommandRow<StagingCommand>> StagingCommands();
    // The other subsystems' procedures the commands call; until they are given, the commands
    // say that they are not available.
    void SetOperations(CommandOperations& operations) { operations_ = &operations; }

    // Event handlers.
    void Form_Load();
    void Form_Unload();
    void mnuExit_Click();
    void cboPackageCategory_Click();
    void cboPackageName_Click();
    void cmdRefresh_Click();
    void cmdGoToStowhold_Click();
    void cmdGoToStaging_Click();
    void cmdFirstPackage_Click();
    // The Tools menu's batch runs.
    void mnuCompressAll_Click();
    void mnuDecompressAll_Click();
    void mnuUninstallCategory_Click();
    void mnuUninstallAll_Click();

    bool gStowholdMode = false;
    bool gSuppressPackageSelect = false;
    // The code of the command a dispatcher runs, a StowholdCommand or a StagingCommand; it
    // keeps the last code set.
    int gCommand = 0;
    // Set during batch runs: no "Done.", no confirmations, no notices.
    bool gBatchRunning = false;

private:
    // One run of a dispatcher; a chained run inside it belongs to the same run. A run that
    // met a failure (reported where it happened) ends without its success text.
    class CommandRun {
    public:
        explicit CommandRun(MainWindow& window) : window_(window) {
            if (window_.commandDepth_++ == 0) {
                window_.failureMet_ = false;
            }
        }
        ~CommandRun() { --window_.commandDepth_; }
        CommandRun(const CommandRun&) = delete;
        CommandRun& operator=(const CommandRun&) = delete;

    private:
        MainWindow& window_;
    };
    // "Done." unless the run met a failure.
    void ReportDone();

    void WireEvents();
    void WireCommands();
    void WireBatchRuns();
    enum class BatchScope { EveryCategory, ShownCategory };
    // From the Stowhold view, asks first, runs runCategory on each category of the scope
    // (false when a package of it failed), puts the selection back and reports.
    void RunBatch(const char* question, BatchScope scope, const std::function<bool()>& runCategory);
    void RunCompressionBatch(bool compress);
    // Compresses (or decompresses) every package of the shown category that needs it; false
    // when one failed.
    bool CompressCategoryPackages(bool compress);
    // One command of a batch run, without its confirmations and "Done."; false when it failed.
    bool RunBatchCommand(StowholdCommand command);
    // Uninstalls every package of the shown category; false when one failed.
    bool UninstallCategoryPackages();
    void ReportBatchDone(bool packageFailed);
    void Toolbar1_ButtonClick(const std::string& key);
    std::string ShownPackageDir() const;
    // The blocks of the Stowhold dispatcher; each answers the code the later tests see.
    StowholdCommand InstallPackage(StowholdCommand code);
    StowholdCommand UninstallPackage(StowholdCommand code);
    StowholdCommand RemovePackageFromStowhold(StowholdCommand code);
    bool RemovePackageDirectory(const std::string& dir);
    StowholdCommand CopyPackageToStaging(StowholdCommand code);
    StowholdCommand RenamePackage(StowholdCommand code);
    StowholdCommand CreateAlias(StowholdCommand code);
    StowholdCommand PasteAlias(StowholdCommand code);
    StowholdCommand RestoreOldCfg(StowholdCommand code);
    StowholdCommand CompressShownPackage(StowholdCommand code);
    StowholdCommand CheckAliasesToPackage(StowholdCommand code);
    StowholdCommand CrosscheckGauges(StowholdCommand code);
    // The blocks of the Staging dispatcher; each answers the code the later tests see.
    StagingCommand AcceptStaging(StagingCommand code);
    void NameStagingFilesLeftOut(const std::string& packageDir);
    void ForEachFileBelow(const std::string& dir,
                          const std::function<void(const std::string&)>& visit);
    StagingCommand RemoveAllFromStaging(StagingCommand code);
    StagingCommand RemovePanelFromStaging(StagingCommand code);
    StagingCommand RemoveAircraftFromStaging(StagingCommand code);
    StagingCommand RemoveSoundFromStaging(StagingCommand code);
    void RemoveStagingComponents(const char* question, const char* imagesRemain,
                                 void (CommandOperations::*removal)());
    StagingCommand ProcessZipFile(StagingCommand code);
    StagingCommand ImportPackageFromMSFS(StagingCommand code);
    std::string ShownCategoryDir() const;
    void ShowSelectedPackage();
    // Refills the package list and selects the package of that name in it without loading.
    void SelectListedPackage(const std::string& name);
    std::vector<std::string> SubdirectoryNames(const std::string& dir);
    bool HeaderShows(const char* caption) const;
    int CountStagingAircraftCfg();
    void ResolveSeveralAircraftCfg();
    void ProposePackageName();
    void ApplyStowholdToolbarState();
    void ApplyStagingToolbarState();
    void EnableToolbarButton(const std::string& key);
    bool InformationAvailable();
    // Whether the loaded package has .bmp or .gau files to compress, or compressed files to
    // restore. The load tests only the first file, so a package that a run left partly done
    // (its marker is written only when all are compressed, deleted only when all are
    // restored) offers both.
    bool ShownPackageNeedsCompressing();
    bool ShownPackageNeedsDecompressing();

    MainWindowServices s_;
    frmStowhold form_;
    PackageLists packageLists_{*this, s_};
    FileCommands fileCommands_{*this, s_};
    CommandOperations* operations_ = nullptr;
    int commandDepth_ = 0;
    bool failureMet_ = false;
};

} // namespace mainwindow
