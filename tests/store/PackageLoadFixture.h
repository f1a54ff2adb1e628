/*
 * Assembles a package loader from the store's own classes, with recording fakes in place of the
 * window, the picture test and the reduction. LoadRig wires them together over a file system and a
 * prompter supplied by the test. LoadStowhold and LoadStaging set the view and start a load; the
 * loader works through the chosen search, whose walks report to the observers, and these call the
 * recorded readers and the picture test. Afterwards a test reads the display, the call lists and
 * the file columns. Either kind of search can be chosen, so the outcomes of two rigs can be
 * compared.
 */
#pragma once

#include "store/ComponentCollector.h"
#include "store/ListingPackageSearch.h"
#include "store/PackageConfigReaders.h"
#include "store/PackageLoader.h"
#include "store/SearchAwarePrompter.h"
#include "tests/store/StoreFixture.h"

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace storetest {

// The notice of a Staging load that finds an executable file, as the user reads it.
inline constexpr const char* kExecutableFoundText =
    "An executable file was found in the Staging directory.  It may be an installation "
    "executable.  If it is, please execute it and install into MSFS as instructed.  Then select "
    "the 'Remove all from Staging option' to clear the Staging directory.  After this you can use "
    "the 'Import package from MSFS' option if you'd like to import the aircraft you've just "
    "installed.";

// Everything the package part of the main window was told, as it stands now.
class RecordingPackageDisplay : public store::PackageDisplay {
public:
    // Angle brackets can't occur in a Windows file name, so this is never mistaken for a picture's
    // location.
    static constexpr const char* kPlaceholder = "<placeholder>";

    std::array<std::vector<std::string>, store::kComponentKindCount> lists;
    std::array<bool, store::kComponentKindCount> tabs{};
    std::string picture;
    std::string toolTip;
    std::map<store::PictureButton, bool> buttons;
    std::map<store::PackageLabel, std::string> labels;
    std::string caption;
    std::map<std::string, bool> toolbar;

    void ClearComponentList(int kind) override { lists.at(kind).clear(); }
    void AddComponentListItem(int kind, const std::string& item) override {
        lists.at(kind).push_back(item);
    }
    // Answers from the recorded items, so the code under test sees its own additions and
    // clearings.
    int ComponentListCount(int kind) override { return static_cast<int>(lists.at(kind).size()); }
    void SetComponentTabEnabled(int kind, bool enabled) override { tabs.at(kind) = enabled; }
    void ShowImageBoxPicture(const ui::Picture& shown) override { picture = shown.Location(); }
    void ShowPlaceholderPicture() override { picture = kPlaceholder; }
    void SetImageBoxToolTip(const std::string& text) override { toolTip = text; }
    void SetPictureButtonEnabled(store::PictureButton button, bool enabled) override {
        buttons[button] = enabled;
    }
    void SetLabelCaption(store::PackageLabel label, const std::string& text) override {
        labels[label] = text;
    }
    void SetWindowCaption(const std::string& text) override { caption = text; }
    void SetToolbarButtonEnabled(const std::string& key, bool enabled) override {
        toolbar[key] = enabled;
    }

    // Uses find because operator[] would insert an entry, and a mere question would then change
    // what operator== compares. A label never set reads as empty.
    std::string Label(store::PackageLabel label) const {
        auto it = labels.find(label);
        return it == labels.end() ? std::string() : it->second;
    }
    bool Button(store::PictureButton button) const {
        auto it = buttons.find(button);
        return it != buttons.end() && it->second;
    }
    // The maps compare by their entries too: a button told false differs from one never told
    // anything, though Button answers false for both.
    bool operator==(const RecordingPackageDisplay& other) const {
        return lists == other.lists && tabs == other.tabs && picture == other.picture &&
               toolTip == other.toolTip && buttons == other.buttons && labels == other.labels &&
               caption == other.caption && toolbar == other.toolbar;
    }
};

// Accepts every picture except those whose bare name is in rejected, and shows it.
class DisplayingPictureTest : public store::PictureTest {
public:
    explicit DisplayingPictureTest(store::PackageDisplay& display) : display_(display) {}
    std::vector<std::string> loaded;
    std::set<std::string> rejected;
    // Runs at the next load of a picture, as another program would act meanwhile.
    std::function<void()> meanwhile;

    bool LoadImageBoxPicture(const std::string& path) override {
        loaded.push_back(path);
        if (meanwhile) {
            // The member is emptied before the call, so the action runs once, and it may load a
            // picture itself or set a new action for the next load.
            std::exchange(meanwhile, nullptr)();
        }
        // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole path is
        // taken as the name. A rejected picture is still listed in loaded, but the display keeps
        // what it showed before.
        if (rejected.count(path.substr(path.rfind('\\') + 1)) > 0) {
            return false;
        }
        display_.ShowImageBoxPicture(ui::Picture::FromFile(path));
        return true;
    }

private:
    store::PackageDisplay& display_;
};

// The real readers, each call recorded as "panel <path>", "sound <path>", "aircraft <path>".
class RecordedReaders : public store::ConfigReaders {
public:
    explicit RecordedReaders(store::ConfigReaders& inner) : inner_(inner) {}
    std::vector<std::string> calls;

    void ReadPanelCfg(const std::string& path) override {
        // Recorded before the call is passed on, so a read that throws still leaves its entry.
        calls.push_back("panel " + path);
        inner_.ReadPanelCfg(path);
    }
    void ReadSoundCfg(const std::string& path) override {
        calls.push_back("sound " + path);
        inner_.ReadSoundCfg(path);
    }
    void ReadAircraftCfg(const std::string& path) override {
        calls.push_back("aircraft " + path);
        inner_.ReadAircraftCfg(path);
    }
    // Passed on without a record, so calls lists file reads only.
    bool IsPanelBitmap(const std::string& name) override { return inner_.IsPanelBitmap(name); }

private:
    store::ConfigReaders& inner_;
};

class RecordingReduction : public store::ConfigReduction {
public:
    std::vector<std::string> calls;
    // Runs inside each call, as the reduction's own changes would.
    std::function<void(const std::string&)> action;
    // What each call answers.
    store::ReductionOutcome outcome;

    // outcome is read after action has run, so an action can still decide the answer to the very
    // call it runs in.
    store::ReductionOutcome SelectAircraftConfig(const std::string& path) override {
        calls.push_back("select " + path);
        if (action) {
            action(path);
        }
        return outcome;
    }
    // Shares action and outcome with SelectAircraftConfig. The action receives only the path; the
    // last entry of calls tells which method is running.
    store::ReductionOutcome WriteAircraftCfgDefaults(const std::string& path) override {
        calls.push_back("defaults " + path);
        if (action) {
            action(path);
        }
        return outcome;
    }
};

// The searches as the walks define them: every search walks the disk again.
class WalkPerSearch : public store::PackageSearch {
public:
    WalkPerSearch(platform::FileSystem& fileSystem, store::DirectoryWalks& walks)
        : fileSystem_(fileSystem), walks_(walks) {}
    void Begin(const std::string& packageDir) override { dir_ = packageDir; }
    store::FoundFiles Find(const store::FileSearch& search,
                           const store::SearchObservers& observers) override {
        return walks_.FindPackageFiles(dir_, search, observers);
    }
    // Nothing is kept between searches, so there is nothing to bring up to date here or in
    // TreeChanged.
    void FileChanged(const std::string&) override {}
    void TreeChanged() override {}
    std::uint64_t FileLength(const std::string& lowerPath) override {
        return fileSystem_.FileLength(lowerPath);
    }

private:
    platform::FileSystem& fileSystem_;
    store::DirectoryWalks& walks_;
    std::string dir_;
};

enum class SearchKind { OneListing, WalkPerSearch };

// A package loader with recording fakes around it, over one file system and prompter.
struct LoadRig {
    // Both searches are built whatever the kind, and search is bound to one of them. The casts
    // give the two branches a common type, which the conditional operator needs.
    LoadRig(platform::FileSystem& fileSystem, ui::Prompter& prompterOfTest,
            SearchKind kind = SearchKind::OneListing)
        : fs(fileSystem), prompter(prompterOfTest),
          search(kind == SearchKind::OneListing ? static_cast<store::PackageSearch&>(listingSearch)
                                                : static_cast<store::PackageSearch&>(perSearch)),
          collector(fileSystem, awarePrompter, mainWindow, removal, state, readerState, package,
                    display, search),
          loader({fileSystem, awarePrompter, mainWindow, display, locations, state, readerState,
                  package, search, collector, queries, pictures, reduction, observers}) {
        locations.gStagingDir = "c:\\staging\\";
        locations.gStowholdDir = "c:\\stowhold\\";
        locations.gMSFSDir = "c:\\msfs\\";
        locations.gAppDir = "c:\\app\\";
    }

    std::vector<std::string> Column(int kind) const {
        const auto filled = package.gComponentFiles[kind].Filled();
        return {filled.begin(), filled.end()};
    }
    std::vector<std::string> PackageFiles() const {
        const auto filled = state.packageFileList.gPackageFiles.Filled();
        return {filled.begin(), filled.end()};
    }
    void LoadStowhold(const std::string& packageDir) {
        // The window outlives a load, so a LoadStaging before this one would have left the flag
        // true.
        mainWindow.stagingView = false;
        loader.LoadPackage(packageDir, false);
    }
    // Whether every change the load made to Staging succeeded.
    bool LoadStaging(bool skipExeWarning = false) {
        mainWindow.stagingView = true;
        return loader.LoadPackage(locations.gStagingDir, skipExeWarning);
    }

    // Members are built in the order declared here, not in that of the constructor's list. Each
    // may depend only on those above it: the walks need the readers and the pump, the searches
    // need the walks, and the collector and loader come last because they take nearly everything
    // else.
    platform::FileSystem& fs;
    ui::Prompter& prompter;
    store::Locations locations;
    store::StoreState state;
    store::ReaderState readerState;
    store::PackageState package;
    store::PackageConfigReaders realReaders{fs, readerState};
    RecordedReaders readers{realReaders};
    RecordingCompressionTest compression;
    RecordingPackageDisplay display;
    DisplayingPictureTest pictures{display};
    FakeMainWindow mainWindow;
    RecordingReduction reduction;
    testsupport::RecordingPump pump;
    store::DirectoryWalks walks{fs, state, readers, pump};
    store::CompressionProbe compressionProbe{compression, state};
    store::PictureCheck pictureCheck{pictures, mainWindow};
    store::CompressionMarkerRead compressionMarkerRead{fs, state};
    store::ConfigFileReading configFileReading{readers};
    // These are pointers to members of this same rig, so a rig has to stay where it was built.
    store::SearchObservers observers{&compressionProbe, &pictureCheck, &compressionMarkerRead,
                                     &configFileReading};
    store::ListingPackageSearch listingSearch{fs, walks};
    WalkPerSearch perSearch{fs, walks};
    store::PackageSearch& search;
    // The classes below get this wrapper in place of the test's prompter. It is built from search,
    // which must therefore be bound first.
    store::SearchAwarePrompter awarePrompter{prompter, search};
    store::FileRemoval removal{fs, awarePrompter, mainWindow, walks, pump};
    store::StoreQueries queries{fs, awarePrompter, mainWindow, locations, state};
    store::ComponentCollector collector;
    store::PackageLoader loader;
};

// A drive C: with a package loader over it.
class PackageLoadFixture : public ::testing::Test {
protected:
    // Writes a file of length bytes.
    void WriteSized(const std::string& path, std::size_t length, char fill = 'x') {
        drive.WriteFile(path, std::string(length, fill));
    }
    void SetTime(const std::string& path, int secondsSince2020) {
        // Counts from midnight UTC on 1 January 2020, so 60 means 00:01:00 that day. File times
        // then don't depend on when the test runs.
        drive.Fs().SetModifiedTime(
            path, std::chrono::sys_days{std::chrono::year{2020} / std::chrono::January / 1} +
                      std::chrono::seconds(secondsSince2020));
    }

    testsupport::TempDrive drive;
    testsupport::ScriptedPrompter prompter;
    // Declared last because it keeps references to the drive's file system and the prompter, and
    // so is destroyed before them.
    LoadRig rig{drive.Fs(), prompter};
};

} // namespace storetest
