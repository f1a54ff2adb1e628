#pragma once

#include "aircraftcfg/AircraftConfigReduction.h"
#include "aircraftcfg/InformationEditor.h"
#include "aircraftcfg/PanelSoundAliases.h"
#include "aircraftcfg/frmRename.h"
#include "app/FormCentring.h"
#include "app/SessionAdapters.h"
#include "app/SessionOperations.h"
#include "app/SessionPorts.h"
#include "app/frmSplash.h"
#include "archives/FileCompression.h"
#include "archives/UnzipBinding.h"
#include "archives/ZipBinding.h"
#include "images/ImageBoxPictureLoader.h"
#include "images/PhotoGallery.h"
#include "images/PictureImport.h"
#include "images/PictureTab.h"
#include "images/QtClipboardPicture.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/frmAbout.h"
#include "platform/DriveMap.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "platform/Shell.h"
#include "settings/Settings.h"
#include "store/ConfigReduction.h"
#include "store/PackageStore.h"
#include "transfers/MSFSImport.h"
#include "transfers/UnusedGauges.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

#include <string>

namespace app {

// The services a session runs on; all must outlive it.
struct SessionServices {
    platform::FileSystem& fileSystem;
    platform::Shell& shell;
    ui::Forms& forms;
    ui::Prompter& prompter;
    const platform::Screen& screen;
    // The program's directory, the directory of its settings (the program's own, or the
    // user's when the program's may not be written) and its executable, as Windows paths.
    std::string programDirectory;
    std::string settingsDirectory;
    std::string ownExecutable;
    // The drives; the directory picker changes the current drive.
    platform::DriveMap& drives;
};

// One running program: its state and its windows. Each test makes its own.
class Session {
public:
    explicit Session(SessionServices services);

    // Shows the splash window; its timer then shows the main window, whose Load starts up.
    void Start();

    frmSplash& Splash() { return splash_; }
    mainwindow::MainWindow& MainWindow() { return mainWindow_; }
    settings::Settings& Settings() { return settings_; }
    store::PackageStore& Packages() { return packages_; }
    transfers::UnusedGauges& UnusedGauges() { return unusedGauges_; }
    mainwindow::frmAbout& About() { return about_; }
    aircraftcfg::frmInfo& InformationWindow() { return information_.Window(); }
    images::PhotoGallery& Gallery() { return gallery_; }

private:
    void MainWindowLoad();
    void MainWindowUnload();
    std::string FirstRunMessage();
    void CreateDefaultCategories();
    void EndProgramUnloads();
    void WirePictureCommands();
    images::GalleryMainWindow GalleryMainWindowOf();

    SessionServices s_;
    // Handed to every window that opens centred.
    FormCentring centerForm_;
    // Built first, so that each part is given only what exists already: the parts built before
    // the main window and the configuration reduction get these ports, which the constructor
    // attaches once those parts exist (see app/SessionPorts.h).
    MainWindowPort mainWindowPort_;
    ConfigReductionPort configReductionPort_;
    archives::UnzipBinding unzip_;
    archives::ZipBinding zip_;
    archives::FileCompression fileCompression_;
    images::ImageBoxPictureLoader pictureLoader_;
    store::PackageStore packages_;
    aircraftcfg::AircraftConfigReduction configReduction_;
    settings::Settings settings_;
    mainwindow::MainWindow mainWindow_;
    frmSplash splash_;
    platform::HostRegistry registry_;
    mainwindow::frmAbout about_;
    RestoreThroughArchives restore_;
    ReferencesInListWindow referenceList_;
    transfers::PackageTransfers transfers_;
    transfers::StagingCleanup stagingCleanup_;
    transfers::GaugeCrosscheck crosscheck_;
    transfers::UnusedGauges unusedGauges_;
    transfers::MSFSImport msfsImport_;
    archives::PackageCompression compression_;
    archives::ZipProcessing zipProcessing_;
    archives::frmUnzip unzipWindow_;
    aircraftcfg::PanelSoundAliases aliases_;
    aircraftcfg::frmRename renameWindow_;
    aircraftcfg::InformationEditor information_;
    SessionOperations operations_;
    images::QtClipboardPicture clipboard_;
    images::PictureTab pictureTab_;
    images::PictureImport pictureImport_;
    images::PhotoGallery gallery_;
};

} // namespace app
