#pragma once

#include "platform/FileSystem.h"
#include "store/ComponentCollector.h"
#include "store/CompressionTest.h"
#include "store/ConfigReduction.h"
#include "store/DirectoryWalks.h"
#include "store/FileRemoval.h"
#include "store/ListingPackageSearch.h"
#include "store/Locations.h"
#include "store/MainWindowLink.h"
#include "store/PackageConfigReaders.h"
#include "store/PackageDisplay.h"
#include "store/PackageLoader.h"
#include "store/PackageState.h"
#include "store/PictureTest.h"
#include "store/ReaderState.h"
#include "store/SearchAwarePrompter.h"
#include "store/SearchObservers.h"
#include "store/StoreQueries.h"
#include "store/StoreState.h"
#include "ui/EventPump.h"
#include "ui/Prompter.h"

namespace store {

// What the package store works with; all must outlive it.
struct PackageStoreServices {
    platform::FileSystem& fileSystem;
    ui::Prompter& prompter;
    MainWindowLink& mainWindow;
    PackageDisplay& display;
    CompressionTest& compressionTest;
    PictureTest& pictureTest;
    ConfigReduction& reduction;
    // Paces the walks and removals so the window repaints; its busy flag holds off input.
    ui::EventPump& pump;
};

// The package store of one session: the locations, the shared lists, the walks and removals,
// the configuration readers and the loaded package.
class PackageStore {
public:
    explicit PackageStore(PackageStoreServices services);
    PackageStore(const PackageStore&) = delete;
    PackageStore& operator=(const PackageStore&) = delete;

    Locations& GetLocations() { return locations_; }
    StoreState& State() { return storeState_; }
    ReaderState& ReadResults() { return readerState_; }
    PackageState& Package() { return packageState_; }
    PackageConfigReaders& Readers() { return readers_; }
    DirectoryWalks& Walks() { return walks_; }
    // The readers' part of the load's searches, for a search that reads the configuration
    // files it finds as the load does.
    ConfigFileReading& ConfigReading() { return configFileReading_; }
    FileRemoval& Removal() { return removal_; }
    StoreQueries& Queries() { return queries_; }

    // False when a change the load made to Staging failed (it was reported).
    bool LoadPackage(const std::string& packageDir, bool skipExeWarning) {
        return loader_.LoadPackage(packageDir, skipExeWarning);
    }
    void ResetPackageDisplay() { loader_.ResetPackageDisplay(); }
    void UpdateMainCaption() { loader_.UpdateMainCaption(); }
    void ShowPackageSize() { loader_.ShowPackageSize(); }

private:
    Locations locations_;
    StoreState storeState_;
    ReaderState readerState_;
    PackageState packageState_;
    PackageConfigReaders readers_;
    DirectoryWalks walks_;
    CompressionProbe compressionProbe_;
    PictureCheck pictureCheck_;
    CompressionMarkerRead compressionMarkerRead_;
    ConfigFileReading configFileReading_;
    SearchObservers loadObservers_;
    ListingPackageSearch search_;
    SearchAwarePrompter prompter_;
    FileRemoval removal_;
    StoreQueries queries_;
    ComponentCollector collector_;
    PackageLoader loader_;
};

} // namespace store
