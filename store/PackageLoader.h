#pragma once

#include "platform/FileSystem.h"
#include "store/ComponentCollector.h"
#include "store/ConfigReduction.h"
#include "store/Locations.h"
#include "store/MainWindowLink.h"
#include "store/PackageDisplay.h"
#include "store/PackageSearch.h"
#include "store/PackageState.h"
#include "store/PictureTest.h"
#include "store/ReaderState.h"
#include "store/SearchObservers.h"
#include "store/StoreQueries.h"
#include "store/StoreState.h"
#include "ui/Prompter.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace store {

inline constexpr const char* kExecutableFoundNotice =
    "An executable file was found in the Staging directory.  It may be an installation "
    "executable.  If it is, please execute it and install into MSFS as instructed.  Then "
    "select the 'Remove all from Staging option' to clear the Staging directory.  After this "
    "you can use the 'Import package from MSFS' option if you'd like to import the aircraft "
    "you've just installed.";
inline constexpr const char* kNoImagesToolTip = "No images currently available for viewing.";
inline constexpr const char* kAircraftNameCaption = "Aircraft Name:";
inline constexpr const char* kMainCaption = "Stowhold Manager";
inline constexpr const char* kStagingNote = "     (Staging Contains Files)";
// gCompressedSizeMb when the package's marker records no size.
inline constexpr const char* kNoCompressedSize = "9999";
inline constexpr std::int64_t kBytesPerMeg = 1'024'000;

// The toolbar buttons that a reset disables.
inline constexpr const char* kPackageToolbarKeys[] = {
    "Decompress", "Compress", "RemovePackage", "Uninstall", "Install", "ReadNotes", "Information"};

// Bytes to Meg, a half rounded to the even neighbour.
std::int32_t BytesToMeg(std::int64_t bytes);

// Loads one package (a stored one, or Staging) into the loaded-package state and the package
// part of the main window.
class PackageLoader {
public:
    struct Parts {
        platform::FileSystem& fileSystem;
        ui::Prompter& prompter;
        MainWindowLink& mainWindow;
        PackageDisplay& display;
        const Locations& locations;
        StoreState& storeState;
        ReaderState& readerState;
        PackageState& packageState;
        PackageSearch& search;
        ComponentCollector& collector;
        StoreQueries& queries;
        PictureTest& pictureTest;
        ConfigReduction& reduction;
        // The work every search of the load does beside finding.
        const SearchObservers& observers;
    };
    explicit PackageLoader(Parts parts) : p_(parts) {}

    // packageDir ends in "\"; the view in force decides what the load may change. A Staging
    // load whose configuration reduction changed Staging starts again, once. False when a
    // change the load made to Staging failed (it was reported).
    bool LoadPackage(const std::string& packageDir, bool skipExeWarning);
    void ResetPackageDisplay();
    void UpdateMainCaption();
    void ShowPackageSize();

private:
    // False when it stopped after a reduction that changed Staging (only when mayStartAgain).
    bool LoadOnce(const std::string& packageDir, bool skipExeWarning, bool mayStartAgain);
    // Classifies the group's files; a duplicate that could not be removed is a failed change.
    void Collect(int kind);
    void NewGroup();
    // Adds what the search finds to the group's FoundFileList.
    void Find(const std::string& pattern, SearchMode mode, bool bmpPanelFlag = false);
    void FindEach(std::initializer_list<const char*> extensions);
    // True when the reduction changed Staging.
    bool HandOverAircraftCfg();
    void ShowFirstPicture();
    void ShowPictureButtons();
    void FillComponentLists();
    std::uint64_t LengthOf(const std::string& path);
    void ShowAircraftName();

    Parts p_;
    bool changeFailed_ = false;
};

} // namespace store
