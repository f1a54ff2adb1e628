/*
 * Wires the parts of the package store together around one set of state objects that it owns. The
 * searches, the collector and the loader work on the same state, and messages from the parts go
 * through prompter_, which is built over the service's prompter and the search.
 */
#include "store/PackageStore.h"

namespace store {

// Members are constructed in the order the class declares them, not in the order of this list.
// loadObservers_ holds pointers to four other members.
PackageStore::PackageStore(PackageStoreServices services)
    : readers_(services.fileSystem, readerState_),
      walks_(services.fileSystem, storeState_, readers_, services.pump),
      compressionProbe_(services.compressionTest, storeState_),
      pictureCheck_(services.pictureTest, services.mainWindow),
      compressionMarkerRead_(services.fileSystem, storeState_),
      configFileReading_(readers_), loadObservers_{&compressionProbe_, &pictureCheck_,
                                                   &compressionMarkerRead_, &configFileReading_},
      search_(services.fileSystem, walks_), prompter_(services.prompter, search_),
      removal_(services.fileSystem, prompter_, services.mainWindow, walks_, services.pump),
      queries_(services.fileSystem, prompter_, services.mainWindow, locations_, storeState_),
      collector_(services.fileSystem, prompter_, services.mainWindow, removal_, storeState_,
                 readerState_, packageState_, services.display, search_),
      loader_({services.fileSystem, prompter_, services.mainWindow, services.display, locations_,
               storeState_, readerState_, packageState_, search_, collector_, queries_,
               services.pictureTest, services.reduction, loadObservers_}) {}

} // namespace store
