/*
 * Carries out the commands of the Staging view: accepting its files as a new package, clearing all
 * or part of it, and filling it from a zip file or from MSFS. RunStagingCommand cleans the typed
 * name and lets the test order pick the handlers. A handler answers the command code it was given,
 * except that AcceptStaging can answer another to chain a removal. Questions come before any
 * change, the file work goes mostly through operations_, and failureMet_ records a copy or
 * clearing that failed.
 */
#include "mainwindow/CommandDispatch.h"
#include "mainwindow/CommandTexts.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PackageNameCleaning.h"
#include "platform/Case.h"
#include "platform/FileError.h"
#include "store/PathHelpers.h"
#include "ui/PlainPrompts.h"

#include <set>
#include <stdexcept>

namespace mainwindow {

StagingCommand MainWindow::RunStagingCommand(StagingCommand command) {
    gCommand = Code(command);
    const CommandRun run(*this);
    if (operations_ == nullptr) {
        throw std::logic_error("a Staging command ran before the operations were wired");
    }
    ui::TextBox& name = form_.txtPackageName;
    if (!name.Text().empty()) {
        // Written back to the box because the handlers read the name from there. AcceptStaging
        // joins it to a path, where a typed backslash would otherwise add a directory level.
        name.SetText(CleanPackageName(name.Text()));
    }
    return RunInTestOrder(*this, kStagingTestOrder, StagingCommands(), command);
}

// Answers RemoveStaging, which the dispatcher tests next, when the user wants Staging cleared.
StagingCommand MainWindow::AcceptStaging(StagingCommand code) {
    ui::TextBox& box = form_.txtPackageName;
    const std::string name = box.Text();
    if (name.empty()) {
        s_.prompter.MsgBox(kEnterPackageName, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return code;
    }
    // Cleaning strips trailing blanks only, so a leading one can still arrive here. A name of
    // nothing but blanks has become empty by now and met the test above.
    if (name.front() == ' ') {
        s_.prompter.MsgBox(kEnterPackageName, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        box.SetText("");
        return code;
    }
    const std::string category = form_.cboPackageCategory.Text();
    if (category.empty()) {
        s_.prompter.MsgBox(kChooseCategoryFirst, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return code;
    }
    if (s_.packages.Queries().PackageNameTaken(name)) {
        return code;
    }
    // Asks only about files the package list lacks. Any answer but OK ends the command, with
    // nothing copied yet.
    for (const MissingFileQuestion& missing : kMissingFileQuestions) {
        if (!s_.packages.Queries().FileInPackageList(missing.file) &&
            s_.prompter.MsgBox(missing.question, ui::MsgButtons::OKCancel, ui::MsgIcon::None) !=
                ui::MsgAnswer::OK) {
            return code;
        }
    }
    const std::string packageDir = s_.packages.GetLocations().gStowholdDir + category + "\\" + name;
    // Returning here after a failed copy also skips the question about clearing Staging, so the
    // source files are not offered for deletion.
    if (!operations_->CopyPackage(packageDir)) {
        failureMet_ = true;
        return code;
    }
    operations_->RefreshPackageListWindow();
    // Must run before the question below, so that the user knows what was left out when deciding.
    // The added backslash is needed by ForEachFileBelow.
    NameStagingFilesLeftOut(packageDir + "\\");
    if (ui::AskYes(s_.prompter, kClearStagingAfterAcceptQuestion)) {
        return StagingCommand::RemoveStaging;
    }
    return code;
}

// Names every file of Staging that the new package did not take (files on no tab, pictures
// that failed to load, gauges no panel uses, files beyond the file limit, hidden files), so
// that clearing Staging never deletes one unseen.
void MainWindow::NameStagingFilesLeftOut(const std::string& packageDir) {
    std::set<std::string> taken;
    ForEachFileBelow(packageDir, [&taken](const std::string& path) {
        // Compares by last path part in lower case and ignores the directory, so a file that the
        // package keeps in another subdirectory still counts as taken.
        taken.insert(platform::LowerCase(store::GetLastPathPart(path, false)));
    });
    std::string leftOut;
    ForEachFileBelow(s_.packages.GetLocations().gStagingDir, [&](const std::string& path) {
        if (taken.count(platform::LowerCase(store::GetLastPathPart(path, false))) == 0) {
            leftOut += "\r\n" + path;
        }
    });
    if (!leftOut.empty()) {
        s_.prompter.MsgBox(kFilesLeftInStagingNotice + leftOut, ui::MsgButtons::OK,
                           ui::MsgIcon::Information);
    }
}

// Visits files depth first. dir must end with a backslash, since entry names are appended
// directly. A directory that cannot be listed is passed over without a message.
void MainWindow::ForEachFileBelow(const std::string& dir,
                                  const std::function<void(const std::string&)>& visit) {
    std::vector<platform::DirEntry> entries;
    try {
        entries = s_.fileSystem.ListDirectory(dir, true);
    } catch (const platform::FileError&) {
        return;
    }
    for (const platform::DirEntry& entry : entries) {
        const std::string path = dir + entry.name;
        if (!entry.isDirectory) {
            // Linked directories are not entered, which keeps the walk inside the tree and stops a
            // link to a parent from recursing endlessly.
            visit(path);
        } else if (!entry.isLink) {
            ForEachFileBelow(path + "\\", visit);
        }
    }
}

StagingCommand MainWindow::RemoveAllFromStaging(StagingCommand code) {
    if (!ui::AskYes(s_.prompter, kEraseStagingQuestion)) {
        return code;
    }
    if (!s_.packages.Removal().EmptyDirTree(s_.packages.GetLocations().gStagingDir,
                                            store::HiddenEntries::kRemoved)) {
        // The command goes on after a failure, because part of the tree may already be gone and
        // the view has to show what remains.
        failureMet_ = true;
    }
    form_.txtPackageName.SetText("");
    ReportDone();
    ShowStagingView(false);
    return code;
}

StagingCommand MainWindow::RemovePanelFromStaging(StagingCommand code) {
    RemoveStagingComponents(kErasePanelQuestion, kPanelImagesRemain,
                            &CommandOperations::RemovePanelFiles);
    return code;
}

StagingCommand MainWindow::RemoveAircraftFromStaging(StagingCommand code) {
    RemoveStagingComponents(kEraseAircraftQuestion, kAircraftImagesRemain,
                            &CommandOperations::RemoveAircraftFiles);
    return code;
}

StagingCommand MainWindow::RemoveSoundFromStaging(StagingCommand code) {
    RemoveStagingComponents(kEraseSoundQuestion, nullptr, &CommandOperations::RemoveSoundFiles);
    return code;
}

// Shared by the panel, aircraft and sound removals, which differ in their question, their notice
// and the member function passed as removal. A null imagesRemain means there is no notice, as for
// sounds.
void MainWindow::RemoveStagingComponents(const char* question, const char* imagesRemain,
                                         void (CommandOperations::*removal)()) {
    if (!ui::AskYes(s_.prompter, question)) {
        return;
    }
    (operations_->*removal)();
    // Tested after the removal and before the view is shown again, so the notice appears only when
    // an image is still current at that point.
    if (imagesRemain != nullptr && s_.packages.Package().gCurrentImage > 0) {
        s_.prompter.MsgBox(imagesRemain, ui::MsgButtons::OK, ui::MsgIcon::Information);
    }
    ShowStagingView(false);
}

StagingCommand MainWindow::ProcessZipFile(StagingCommand code) {
    if (!s_.packages.Queries().StagingIsEmpty() &&
        !ui::AskYes(s_.prompter, kStagingHasFilesQuestion)) {
        return code;
    }
    if (operations_->ProcessZipIntoStaging()) {
        form_.txtPackageName.SetText("");
    }
    // Looks at Staging itself and not at the answer above, so files present after an unsuccessful
    // unpacking are shown as well.
    if (!s_.packages.Queries().StagingIsEmpty()) {
        ShowStagingView(false);
        ShowStagingView(true);
    }
    return code;
}

// The view is shown again whether the user imported or cancelled; after an import it also
// copies the gauges the imported panel needs.
StagingCommand MainWindow::ImportPackageFromMSFS(StagingCommand code) {
    if (!s_.packages.Queries().StagingIsEmpty() &&
        !ui::AskYes(s_.prompter, kStagingHasFilesQuestion)) {
        return code;
    }
    operations_->ImportFromMSFS();
    // The gauges are pending only after an import that copied the aircraft.
    if (operations_->ImportGaugesPending()) {
        form_.txtPackageName.SetText("");
    }
    // Stays after the pending test, because showing the view is what copies the pending gauges.
    ShowStagingView(false);
    return code;
}

} // namespace mainwindow
