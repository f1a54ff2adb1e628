/*
 * Carries out the commands that act on the package selected in the Stowhold. RunStowholdCommand
 * checks that a package is chosen and hands the command to the table of handlers; a handler
 * answers a code, either the one it was given or the one a nested run left. Handlers test their
 * refusals before they touch the disk, leave copying and alias searches to operations_, and mostly
 * finish by refreshing the Stowhold view. They share failureMet_: once it is set, ReportDone stays
 * silent, so a step that fails without ending its handler must set it.
 */
#include "mainwindow/CommandDispatch.h"
#include "mainwindow/CommandTexts.h"
#include "mainwindow/MainWindow.h"
#include "platform/FileError.h"
#include "store/CfgKeyRule.h"
#include "ui/PlainPrompts.h"

#include <stdexcept>

namespace mainwindow {

namespace {

// Refusals that follow from the package's state carry the information icon.
void Inform(ui::Prompter& prompter, const std::string& text) {
    prompter.MsgBox(text, ui::MsgButtons::OK, ui::MsgIcon::Information);
}

// An installed folder name that names exactly one directory below the aircraft directory.
bool IsSingleFolderName(const std::string& name) {
    // The caller appends the name to the aircraft directory and deletes that tree. An empty name
    // or "." would aim at the aircraft directory itself and ".." at its parent, while a separator
    // or colon, as in "a\b" or "C:x", would lead elsewhere.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("\\/:") == std::string::npos;
}

// The panel commands and the sound commands share their blocks.
const char* AliasKind(StowholdCommand code) {
    // Codes not listed here count as sound, so a further panel command has to be added to this
    // test or it would work on the sound alias.
    return code == StowholdCommand::CreatePanelAlias || code == StowholdCommand::PastePanelAlias ||
                   code == StowholdCommand::RestoreOldPanel
               ? "panel"
               : "sound";
}

// The searches of one command share their walks while this lives.
class SharedSearches {
public:
    explicit SharedSearches(CommandOperations& operations) : operations_(operations) {
        operations_.BeginSharedSearches();
    }
    // Ending in the destructor covers the early returns of UninstallPackage as well as its normal
    // end.
    ~SharedSearches() { operations_.EndSharedSearches(); }
    // A copy would end the shared searches a second time.
    SharedSearches(const SharedSearches&) = delete;
    SharedSearches& operator=(const SharedSearches&) = delete;

private:
    CommandOperations& operations_;
};

} // namespace

StowholdCommand MainWindow::RunStowholdCommand(StowholdCommand command) {
    // A nested run passes through here too and sets gCommand to its own command.
    gCommand = Code(command);
    const CommandRun run(*this);
    if (operations_ == nullptr) {
        throw std::logic_error("a Stowhold command ran before the operations were wired");
    }
    // With no package chosen no handler runs, and the command comes back unchanged.
    if (form_.cboPackageName.Text().empty()) {
        s_.prompter.MsgBox(kSelectPackageFirstMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return command;
    }
    return RunInTestOrder(*this, kStowholdTestOrder, StowholdCommands(), command);
}

// The refusals form one chain, so the user sees only the first that applies: installed, then used
// for its panel, then used for its sound.
StowholdCommand MainWindow::RenamePackage(StowholdCommand code) {
    const std::string pkg = GetSelectedPackageName();
    const std::string stowholdDir = s_.packages.GetLocations().gStowholdDir;
    if (!s_.packages.Queries().FindInstalledAircraftDir(pkg).empty()) {
        s_.prompter.MsgBox(kRenameWhileInstalled, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    } else if (operations_->FindAliasUsers(stowholdDir, "panel", pkg)) {
        Inform(s_.prompter, kPanelUsedNoRename);
    } else if (operations_->FindAliasUsers(stowholdDir, "sound", pkg)) {
        Inform(s_.prompter, kSoundUsedNoRename);
    } else {
        const std::string renamed = operations_->ShowRename();
        // An empty answer leaves the selection alone. A new name must be selected before the view
        // is shown, because the view loads whichever package is selected then.
        if (!renamed.empty()) {
            SelectListedPackage(renamed);
        }
        ShowStowholdView(true, false);
    }
    return code;
}

StowholdCommand MainWindow::CreateAlias(StowholdCommand code) {
    operations_->CreateAlias(AliasKind(code), GetSelectedPackageName());
    return code;
}

StowholdCommand MainWindow::PasteAlias(StowholdCommand code) {
    operations_->PasteAlias(AliasKind(code), GetSelectedPackageName(), ShownPackageDir());
    // The first false spares a reload while a package is selected; the second lets the category
    // refresh run.
    ShowStowholdView(false, false);
    return code;
}

StowholdCommand MainWindow::RestoreOldCfg(StowholdCommand code) {
    operations_->RestoreOldCfg(AliasKind(code), GetSelectedPackageName(), ShownPackageDir());
    ShowStowholdView(false, false);
    return code;
}

void MainWindow::ReportDone() {
    if (!failureMet_) {
        ui::Plain(s_.prompter, kDone);
    }
}

// The result ends in a backslash: category "Jets" and package "a320" give "...\Jets\a320\".
// RemovePackageDirectory adds its own backslash, so its callers build the path without one.
std::string MainWindow::ShownPackageDir() const {
    return ShownCategoryDir() + GetSelectedPackageName() + "\\";
}

// Both aliases are resolved to installed folders before anything is copied, so a missing one ends
// the command with the aircraft directory untouched. After the copy, alias lines are rewritten
// where the folder found has another name than the alias.
StowholdCommand MainWindow::InstallPackage(StowholdCommand code) {
    store::StoreQueries& queries = s_.packages.Queries();
    const store::ReaderState& read = s_.packages.ReadResults();
    const std::string pkg = GetSelectedPackageName();
    // The simulator reads alias values without the blanks and tabs around them.
    const std::string panelAlias(store::TrimCfgValue(read.gPanelAlias));
    const std::string soundAlias(store::TrimCfgValue(read.gSoundAlias));
    if (!queries.FindInstalledAircraftDir(pkg).empty()) {
        Inform(s_.prompter, kAlreadyInstalled);
        return code;
    }
    std::string panelTarget;
    std::string soundTarget;
    // A package without a panel alias skips the search, and the empty panelTarget later rules out
    // a rewrite.
    if (!panelAlias.empty()) {
        panelTarget = queries.FindInstalledAircraftDir(panelAlias);
        if (panelTarget.empty()) {
            Inform(s_.prompter, "This package uses a panel via alias (" + panelAlias +
                                    ") which is not installed in MSFS.  Please install the "
                                    "package that contains this panel first.");
            return code;
        }
    }
    if (!soundAlias.empty()) {
        soundTarget = queries.FindInstalledAircraftDir(soundAlias);
        if (soundTarget.empty()) {
            Inform(s_.prompter, "This package uses a sound configuration via alias (" + soundAlias +
                                    ") which is not installed in MSFS.  Please install the "
                                    "package that contains this sound configuration first.");
            return code;
        }
    }
    if (!operations_->CopyPackage(s_.packages.GetLocations().gMSFSDir + "aircraft\\" + pkg)) {
        failureMet_ = true;
        return code;
    }
    operations_->RefreshPackageListWindow();
    const std::string installedSound = queries.FindInstalledAircraftFile(pkg, "\\sound\\sound.cfg");
    // If the alias says "b737" and the search answers folder "b737_1", the lines in the installed
    // sound.cfg are rewritten to "b737_1"; if both are equal the file is left alone. A failed
    // rewrite is only noted, so the panel below still gets its turn.
    if (!installedSound.empty() && !soundTarget.empty() && soundTarget != soundAlias &&
        !operations_->RewriteAliasLines(soundTarget, installedSound)) {
        failureMet_ = true;
    }
    const std::string installedPanel = queries.FindInstalledAircraftFile(pkg, "\\panel\\panel.cfg");
    if (!installedPanel.empty() && !panelTarget.empty() && panelTarget != panelAlias &&
        !operations_->RewriteAliasLines(panelTarget, installedPanel)) {
        failureMet_ = true;
    }
    // The crosscheck window ends with "Installation complete": only for an install that is.
    if (!installedPanel.empty() && !failureMet_) {
        operations_->ShowInstallStatus();
    } else if (installedPanel.empty()) {
        ReportDone();
    }
    ShowStowholdView(false, false);
    return code;
}

// Looks the folder up twice: once to refuse early, and again after the alias searches, just before
// deleting. In a batch run the question, the "not installed" notice and the closing message are
// left out, but the alias refusals still appear.
StowholdCommand MainWindow::UninstallPackage(StowholdCommand code) {
    store::StoreQueries& queries = s_.packages.Queries();
    const std::string pkg = GetSelectedPackageName();
    const std::string aircraftDir = s_.packages.GetLocations().gMSFSDir + "aircraft\\";
    if (queries.FindInstalledAircraftDir(pkg).empty()) {
        if (!gBatchRunning) {
            Inform(s_.prompter, kNotInstalled);
        }
        return code;
    }
    if (!gBatchRunning && !ui::AskYes(s_.prompter, kUninstallQuestion)) {
        return code;
    }
    // Placed after the question, so the shared walks begin only once the removal is wanted, and
    // they last until the function returns.
    const SharedSearches shared(*operations_);
    // Here the search covers the aircraft directory, not the Stowhold: what counts is whether
    // another installed aircraft borrows this panel.
    if (operations_->FindAliasUsers(aircraftDir, "panel", pkg)) {
        Inform(s_.prompter, kPanelUsedInMSFS);
        return code;
    }
    if (operations_->FindAliasUsers(aircraftDir, "sound", pkg)) {
        Inform(s_.prompter, kSoundUsedInMSFS);
        return code;
    }
    // The searches listed their hits, so the folder may have gone meanwhile.
    const std::string folder = queries.FindInstalledAircraftDir(pkg);
    if (folder.empty()) {
        failureMet_ = true;
        s_.prompter.MsgBox(kNotInstalled, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        ShowStowholdView(false, false);
        return code;
    }
    // The name test comes first, so a name that fails it never reaches the deletion.
    if (!IsSingleFolderName(folder) || !RemovePackageDirectory(aircraftDir + folder)) {
        return code;
    }
    // Reported while the shared searches are still open and before the gauges are dealt with,
    // since the walks were made when this directory existed.
    operations_->SearchedDirectoryRemoved(aircraftDir + folder + "\\");
    // Gauges are removed only when the first entry of this component list is filled. A failure
    // here does not bring the folder back; it only suppresses the closing message.
    if (!s_.packages.Package().gComponentFiles[3](1).empty() &&
        !operations_->RemovePackageGauges()) {
        failureMet_ = true;
    }
    operations_->RefreshPackageListWindow();
    if (!gBatchRunning) {
        ReportDone();
    }
    ShowStowholdView(false, false);
    return code;
}

// Empties and removes a package directory; on failure the view is refreshed and false is
// returned, which ends this run of the dispatcher.
bool MainWindow::RemovePackageDirectory(const std::string& dir) {
    // The tree is emptied first, under its path with a closing backslash; the directory itself is
    // then removed under the path without one. A FileError from that second step is what counts as
    // failure here.
    s_.packages.Removal().EmptyDirTree(dir + "\\");
    try {
        s_.fileSystem.RemoveDirectory(dir);
        return true;
    } catch (const platform::FileError&) {
        failureMet_ = true;
        form_.prbProgress.SetVisible(false);
        s_.prompter.MsgBox(kRemovalProblem, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        ShowStowholdView(false, false);
        return false;
    }
}

// A nested run of RemoveFromMsfs first, when the user wants it; the block goes on whatever that
// run did, and answers the code the nested run left.
StowholdCommand MainWindow::RemovePackageFromStowhold(StowholdCommand code) {
    // Copied before the nested run, so the later steps keep to the same package even if the
    // refreshed view changes the selection.
    const std::string pkg = GetSelectedPackageName();
    const std::string stowholdDir = s_.packages.GetLocations().gStowholdDir;
    StowholdCommand left = code;
    if (!s_.packages.Queries().FindInstalledAircraftDir(pkg).empty() &&
        ui::AskYes(s_.prompter, kRemoveFromMSFSFirstQuestion)) {
        left = RunStowholdCommand(StowholdCommand::RemoveFromMsfs);
    }
    // Yes means cancel here: the question asks whether to stop because other packages use this
    // panel. No goes on to the sound check.
    if (operations_->FindAliasUsers(stowholdDir, "panel", pkg) &&
        ui::AskYes(s_.prompter, kPanelUsedInStowholdCancelQuestion)) {
        return left;
    }
    if (operations_->FindAliasUsers(stowholdDir, "sound", pkg) &&
        ui::AskYes(s_.prompter, kSoundUsedInStowholdCancelQuestion)) {
        return left;
    }
    if (!ui::AskYes(s_.prompter, kRemoveFromStowholdQuestion)) {
        ShowStowholdView(false, false);
        return left;
    }
    if (!RemovePackageDirectory(ShownCategoryDir() + pkg)) {
        return left;
    }
    operations_->RefreshPackageListWindow();
    ReportDone();
    // The package on display has just been deleted, so a reload is forced.
    ShowStowholdView(true, false);
    return left;
}

// Ends with a nested run of RemoveFromStowhold when the user wants it, and then answers the
// code that run left.
StowholdCommand MainWindow::CopyPackageToStaging(StowholdCommand code) {
    const std::string pkg = GetSelectedPackageName();
    if (!s_.packages.Queries().StagingIsEmpty() &&
        !ui::AskYes(s_.prompter, kStagingNotClearQuestion)) {
        return code;
    }
    // The copy lands in an "aircraft" folder below Staging, laid out like the simulator's own
    // aircraft directory.
    if (!operations_->CopyPackage(s_.packages.GetLocations().gStagingDir + "aircraft\\" + pkg)) {
        failureMet_ = true;
        return code;
    }
    // A name already in the box is kept; only an empty one is filled.
    if (form_.txtPackageName.Text().empty()) {
        form_.txtPackageName.SetText(pkg);
    }
    s_.packages.UpdateMainCaption();
    if (ui::AskYes(s_.prompter, kRemoveFromStowholdAfterCopyQuestion)) {
        return RunStowholdCommand(StowholdCommand::RemoveFromStowhold);
    }
    return code;
}

// Compressing needs a .bmp or .gau file, and finishes a partly compressed package.
StowholdCommand MainWindow::CompressShownPackage(StowholdCommand code) {
    const bool compress = code == StowholdCommand::Compress;
    if (compress && !s_.packages.Package().gPackageCompressible) {
        return code;
    }
    // The answer has three cases. No value ends the command without message or refresh, an empty
    // list means success, and a filled list names the files that failed: "a.bmp" and "b.gau" each
    // get a line of their own below the heading.
    const auto failed = operations_->CompressPackage(ShownPackageDir(), compress);
    if (!failed) {
        return code;
    }
    if (!failed->empty()) {
        failureMet_ = true;
        std::string text = kCompressionFailedFor;
        for (const std::string& file : *failed) {
            text += "\r\n" + file;
        }
        s_.prompter.MsgBox(text, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    } else if (!gBatchRunning) {
        ReportDone();
    }
    ShowStowholdView(false, false);
    return code;
}

StowholdCommand MainWindow::CheckAliasesToPackage(StowholdCommand code) {
    const std::string pkg = GetSelectedPackageName();
    const std::string stowholdDir = s_.packages.GetLocations().gStowholdDir;
    // Stays false only if neither search finds a user, which selects the closing text. Declining
    // the sound check returns earlier, without a closing text.
    bool found = false;
    if (operations_->FindAliasUsers(stowholdDir, "panel", pkg)) {
        ui::Plain(s_.prompter, kPanelUsedInStowhold);
        if (!ui::AskYes(s_.prompter, kContinueToSoundCheckQuestion)) {
            return code;
        }
        found = true;
    }
    if (operations_->FindAliasUsers(stowholdDir, "sound", pkg)) {
        ui::Plain(s_.prompter, kSoundUsedInStowhold);
        found = true;
    }
    ui::Plain(s_.prompter, found ? kDone : kNoAliasUsersFound);
    return code;
}

// Opens the same window that ends an installation, but only for a package that is installed and
// has a panel.cfg there.
StowholdCommand MainWindow::CrosscheckGauges(StowholdCommand code) {
    const std::string pkg = GetSelectedPackageName();
    if (s_.packages.Queries().FindInstalledAircraftDir(pkg).empty()) {
        Inform(s_.prompter, kNotInstalled);
        return code;
    }
    if (s_.packages.Queries().FindInstalledAircraftFile(pkg, "\\panel\\panel.cfg").empty()) {
        ui::Plain(s_.prompter, kNoPanelToCrosscheck);
        return code;
    }
    operations_->ShowInstallStatus();
    return code;
}

} // namespace mainwindow
