/*
 * Joins the subsystems into one running program and drives its start and end. The constructor
 * builds the parts from one another, attaches the ports that stood in for later parts, and sets
 * the handlers of menus, buttons and window events. Start shows only the splash window; the main
 * window's load then sets the directories, reads the settings, checks the locations and fills the
 * view. The main window's unload saves the settings. The store's locations and the settings' state
 * are shared by several parts, and the program and settings directories in them are set during
 * that load.
 */
#include "app/Session.h"

#include "app/ProgramVersion.h"
#include "app/StartUpTexts.h"
#include "mainwindow/PackageNameCleaning.h"
#include "platform/FileError.h"
#include "store/PathHelpers.h"

#include <filesystem>
#include <optional>

namespace app {

namespace {

// The braced list fills PictureViews by position, so the order of these lambdas matters. Each
// holds a reference to the main window and asks it at the time of the call, so the picture parts
// see the current view and selection; the main window must outlive them.
images::PictureViews PictureViewsOf(mainwindow::MainWindow& main) {
    return {[&main] { return main.gStowholdMode; },
            [&main] { return main.Form().cboPackageCategory.Text(); },
            [&main] { return main.GetSelectedPackageName(); },
            [&main] { return main.Form().cboPackageName.Text(); },
            [&main](bool reload, bool skipCategoryRefresh) {
                main.ShowStowholdView(reload, skipCategoryRefresh);
            },
            [&main](bool skipExeWarning) { main.ShowStagingView(skipExeWarning); }};
}

// The text as a shell word: quoted when it holds anything but plain path characters.
std::string ShellWord(const std::string& text) {
    // An empty text falls through to the quotes, since an unquoted empty word would vanish from
    // the command.
    if (!text.empty() &&
        text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               "0123456789/._-+,:@%") == std::string::npos) {
        return text;
    }
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote in the text closes the word, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The prefix stands as it is in the explanation but passes through ShellWord in the command, so
// that the command can be pasted into a shell: /home/me/my wine gives WINEPREFIX='/home/me/my
// wine' winecfg.
std::string MissingWinePrefixMessage(const std::string& prefix) {
    return "WINEPREFIX is set to " + prefix + ", but no Wine prefix is there (" +
           (std::filesystem::path(prefix) / "dosdevices").string() +
           " holds no drives).  Only drive Z: is available (Z:\\ is the whole file system), so "
           "C: paths cannot be used.  To make the prefix, run: WINEPREFIX=" +
           ShellWord(prefix) + " winecfg";
}

} // namespace

// Members are built in the order the class declares them, whatever the order of this list. Many
// initialisers call into parts already built, as settings_ does with packages_.GetLocations() and
// transfers_ with mainWindow_.Form(), so moving a member above one it uses would reach an unbuilt
// object. The lambdas that capture this read the main window's fields when they are called, not
// here.
Session::Session(SessionServices services)
    : s_(std::move(services)), centerForm_(s_.screen),
      unzip_(s_.fileSystem, s_.prompter, s_.forms.Pump()), zip_(s_.fileSystem, s_.forms.Pump()),
      fileCompression_(s_.fileSystem, s_.prompter, unzip_, zip_),
      pictureLoader_(s_.fileSystem, mainWindowPort_),
      packages_(store::PackageStoreServices{s_.fileSystem, s_.prompter, mainWindowPort_,
                                            mainWindowPort_, fileCompression_, pictureLoader_,
                                            configReductionPort_, s_.forms.Pump()}),
      configReduction_({s_.fileSystem, s_.prompter, s_.forms, packages_, centerForm_}),
      settings_(settings::SettingsServices{s_.fileSystem, s_.shell, s_.prompter, s_.forms,
                                           s_.screen, packages_.GetLocations(), packages_.State(),
                                           packages_.Walks(), mainWindowPort_, centerForm_,
                                           s_.ownExecutable, s_.drives}),
      mainWindow_(mainwindow::MainWindowServices{s_.fileSystem, s_.shell, s_.forms, s_.prompter,
                                                 packages_, settings_.State()}),
      about_({registry_, s_.fileSystem, s_.shell, s_.prompter, s_.forms, centerForm_, kVersionMajor,
              kVersionMinor}),
      restore_(fileCompression_), referenceList_(mainWindow_.Lists()),
      transfers_(transfers::TransferServices{s_.fileSystem, s_.prompter, packages_,
                                             mainWindow_.Form().prbProgress, restore_,
                                             referenceList_, s_.forms.Pump()}),
      stagingCleanup_(s_.fileSystem, s_.prompter, packages_),
      crosscheck_(transfers::GaugeCrosscheckServices{
          s_.fileSystem, s_.forms, s_.prompter, packages_,
          [this] { return mainWindow_.GetSelectedPackageName(); },
          [this] { return mainWindow_.Form().txtPackageName.Text(); }, centerForm_}),
      unusedGauges_(
          {s_.fileSystem, s_.forms, s_.prompter, packages_, transfers_.References(), centerForm_}),
      msfsImport_({s_.fileSystem, s_.forms, s_.prompter, packages_, mainWindow_,
                   crosscheck_.State(), centerForm_}),
      compression_(s_.fileSystem, fileCompression_, packages_, mainWindow_.Form().prbProgress,
                   s_.forms.Pump()),
      zipProcessing_(s_.prompter, unzip_, packages_, settings_.State().gLastZipDir),
      unzipWindow_(zipProcessing_, centerForm_), aliases_(s_.fileSystem, s_.prompter, packages_),
      renameWindow_({s_.fileSystem, s_.forms, s_.prompter, packages_,
                     [this] { return mainWindow_.Form().cboPackageCategory.Text(); },
                     [this] { return mainWindow_.Form().cboPackageName.Text(); },
                     mainwindow::CleanPackageName, centerForm_}),
      information_({s_.fileSystem, s_.forms, s_.prompter, packages_,
                    [this] { return mainWindow_.gStowholdMode; },
                    [this] { return mainWindow_.Form().cboPackageCategory.Text(); },
                    [this] { return mainWindow_.GetSelectedPackageName(); }, centerForm_}),
      operations_({s_.fileSystem, s_.prompter, packages_.GetLocations().gMSFSDir, transfers_,
                   stagingCleanup_, crosscheck_, msfsImport_, compression_, s_.forms, unzipWindow_,
                   mainWindow_.Lists(), aliases_, renameWindow_}),
      pictureTab_({s_.fileSystem, s_.prompter, packages_, pictureLoader_, mainWindow_,
                   PictureViewsOf(mainWindow_)}),
      pictureImport_(
          {s_.fileSystem, s_.prompter, packages_, clipboard_, PictureViewsOf(mainWindow_)}),
      gallery_({s_.fileSystem, s_.forms, s_.prompter, packages_, PictureViewsOf(mainWindow_),
                GalleryMainWindowOf(), centerForm_}) {
    // The ports throw until they are attached, so no part built above may call the main window or
    // the configuration reduction through them from its constructor.
    configReductionPort_.Attach(configReduction_);
    mainWindowPort_.Attach(mainWindow_);
    splash_.CenterForm = centerForm_;
    splash_.ShowMainWindow = [this] { s_.forms.ShowModeless(mainWindow_.Form()); };
    mainWindow_.OnLoad = [this] { MainWindowLoad(); };
    mainWindow_.OnUnload = [this] { MainWindowUnload(); };
    // The check makes this harmless when the splash window is not loaded, for example because it
    // was closed before.
    mainWindow_.CloseSplash = [this] {
        if (splash_.IsLoaded()) {
            s_.forms.Unload(splash_);
        }
    };
    mainWindow_.Form().mnuLocations.OnClick = [this] { settings_.mnuLocations_Click(); };
    mainWindow_.Form().mnuLocationProfiles.OnClick = [this] {
        settings_.mnuLocationProfiles_Click();
    };
    mainWindow_.Form().mnuAbout.OnClick = [this] { s_.forms.ShowModeless(about_); };
    s_.forms.SetEndProgramUnloads([this] { EndProgramUnloads(); });
    // The operations take the main window's Lists() and so can only be built after it; that is why
    // they are handed over here and not through its constructor.
    mainWindow_.SetOperations(operations_);
    mainWindow_.Form().mnuListUnusedGauges.OnClick = [this] { unusedGauges_.ListUnusedGauges(); };
    mainWindow_.Form().mnuInformation.OnClick = [this] { information_.mnuInformation_Click(); };
    WirePictureCommands();
}

// Several commands have two triggers, such as a button and a menu entry, and both are given the
// same procedure. A change to one of a pair must be made to the other as well, or the two will
// behave differently.
void Session::WirePictureCommands() {
    mainwindow::frmStowhold& main = mainWindow_.Form();
    main.cmdImgNext.OnClick = [this] { pictureTab_.ShowNextImage(); };
    main.imgImageBox.OnClick = [this] { pictureTab_.ShowNextImage(); };
    main.cmdImgPrevious.OnClick = [this] { pictureTab_.ShowPreviousImage(); };
    main.cmdFirstImage.OnClick = [this] { pictureTab_.MakeShownImageFirst(); };
    main.cmdDeleteImage.OnClick = [this] { pictureTab_.DeleteShownImage(); };
    main.cmdImportImageFile.OnClick = [this] { pictureImport_.mnuImportImage_Click(); };
    main.mnuImportImageFile.OnClick = [this] { pictureImport_.mnuImportImage_Click(); };
    main.cmdScreenShot.OnClick = [this] { pictureImport_.mnuImportImageClipboard_Click(); };
    main.mnuImportScreenshot.OnClick = [this] { pictureImport_.mnuImportImageClipboard_Click(); };
    main.mnuPhotosByCategory.OnClick = [this] { gallery_.ShowCategoryPhotoGallery(); };
    main.mnuPhotosForAll.OnClick = [this] { gallery_.ShowAllPhotoGallery(); };
}

// Runs while the constructor is still initialising gallery_, so it may use only members declared
// before that one. The references and lambdas it returns point into the main window and this
// session, so the result must not outlive them.
images::GalleryMainWindow Session::GalleryMainWindowOf() {
    mainwindow::frmStowhold& main = mainWindow_.Form();
    mainwindow::PackageLists& lists = mainWindow_.Lists();
    return {main.cboPackageCategory,
            main.cboPackageName,
            mainWindow_.gSuppressPackageSelect,
            main.imgStowholdBlue,
            [&lists] {
                // The same window also shows reference lists, so being visible is not enough: its
                // kind must contain the words "Packages in" as well, at whatever place in the
                // text.
                return lists.Window().Visible() &&
                       lists.ListWindowKind().find("Packages in") != std::string::npos;
            },
            [this, &lists] { s_.forms.Unload(lists.Window()); },
            [&lists] { lists.ShowPackagesInCategory(); }};
}

void Session::Start() {
    s_.forms.ShowModeless(splash_);
}

void Session::MainWindowLoad() {
    mainwindow::frmStowhold& main = mainWindow_.Form();
    main.imgStowhold.SetPicture(main.imgStowholdBlue.Picture());
    // FirstRunMessage compares these two directories, so both are set before it can be called, and
    // both go through AddTrailingBackslash so that equal directories compare equal.
    packages_.GetLocations().gAppDir = store::AddTrailingBackslash(s_.programDirectory);
    settings_.State().gSettingsDir = store::AddTrailingBackslash(s_.settingsDirectory);

    // A missing prefix only brings a warning; the start goes on with the drives that remain.
    if (const std::optional<std::string>& prefix = s_.drives.MissingWinePrefix()) {
        s_.prompter.MsgBox(MissingWinePrefixMessage(*prefix), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
    }
    bool forceLocationsDialog = false;
    // A false result is treated as a first run: the user gets the message, and the flag is passed
    // on to ValidateLocations to force the locations dialog.
    if (!settings_.ReadSettings()) {
        s_.prompter.MsgBox(FirstRunMessage(), ui::MsgButtons::OK, ui::MsgIcon::Information);
        forceLocationsDialog = true;
    }
    settings_.TakeLocationChangeMarker(packages_.Removal());
    settings_.NormalizeProfiles();
    // The steps below work on gStowholdDir, so the locations are checked first, and a refusal ends
    // the program.
    if (!settings_.ValidateLocations(forceLocationsDialog)) {
        s_.forms.EndProgram();
    }

    // The defaults are made only when there is no subdirectory at all. With even one category
    // left, default categories the user has deleted do not come back. This precedes
    // LoadCategoryCombo, so the new folders exist by the time the combo is filled.
    if (packages_.Walks().ListSubdirectories(packages_.GetLocations().gStowholdDir, true).Count() ==
        0) {
        CreateDefaultCategories();
    }
    mainWindow_.LoadCategoryCombo();
    packages_.UpdateMainCaption();
    packages_.ShowPackageSize();

    settings::SettingsState& state = settings_.State();
    bool found = false;
    // An empty name skips the search and leaves found false. A name that can no longer be selected
    // is cleared, so the state does not keep pointing at a package that was not found.
    if (!state.gFirstPackage.empty()) {
        std::string entry = state.gFirstPackage;
        found = mainWindow_.SelectPackageByName(entry);
        if (!found) {
            state.gFirstPackage.clear();
        }
    }
    // found takes the place that PictureViewsOf names skipCategoryRefresh, so it is true only when
    // a package has just been selected by name.
    mainWindow_.ShowStowholdView(true, found);
}

// Says where the settings are kept when that is not the program's directory.
std::string Session::FirstRunMessage() {
    std::string message = kFirstRunMessage;
    std::string directory = settings_.State().gSettingsDir;
    if (!directory.empty() && directory != packages_.GetLocations().gAppDir) {
        directory.pop_back();
        message += std::string("\r\n\r\n") + kSettingsElsewhereNote + directory + ".";
    }
    return message;
}

// A category that cannot be created does not stop the start; the user is told once which.
void Session::CreateDefaultCategories() {
    std::string failed;
    for (const char* name : kDefaultCategories) {
        // The try block sits inside the loop so that one failure does not keep the remaining names
        // from being tried. Each name is appended directly, so gStowholdDir must already end in a
        // separator. Errors other than FileError are not caught here.
        try {
            s_.fileSystem.CreateDirectory(packages_.GetLocations().gStowholdDir + name);
        } catch (const platform::FileError& error) {
            failed += "\r\n" + std::string(name) + " (" + error.Description() + ")";
        }
    }
    if (!failed.empty()) {
        s_.prompter.MsgBox(kDefaultCategoriesFailedMessage + failed, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
    }
}

// The list window stores its place and size when it unloads, before they are saved.
void Session::MainWindowUnload() {
    if (mainWindow_.Lists().Window().IsLoaded()) {
        s_.forms.Unload(mainWindow_.Lists().Window());
    }
    settings_.SaveSettings();
}

// The list window goes before the main window, so when MainWindowUnload runs it finds that window
// already unloaded and goes straight on to saving the settings.
void Session::EndProgramUnloads() {
    if (mainWindow_.Lists().Window().IsLoaded()) {
        s_.forms.Unload(mainWindow_.Lists().Window());
    }
    if (unusedGauges_.Window().IsLoaded()) {
        s_.forms.Unload(unusedGauges_.Window());
    }
    ui::Form& main = mainWindow_.Form();
    // The program may be ended while the main window is already unloading; the second test keeps
    // that unload from being started again inside itself.
    if (main.IsLoaded() && !main.IsUnloading()) {
        s_.forms.Unload(main);
    }
}

} // namespace app
