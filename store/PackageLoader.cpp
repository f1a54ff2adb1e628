/*
 * Loads a package by running a fixed series of searches and then filling the window from their
 * results. LoadOnce resets the state and handles one file group at a time: NewGroup empties the
 * shared found list, Find appends to it, and Collect hands it to the collector under a component
 * kind. The observers passed with each search fill the configuration and compression state on the
 * way, so code reading that state has to follow the search concerned. The display steps come last
 * and work from the finished component table.
 */
#include "store/PackageLoader.h"

#include "platform/Case.h"
#include "platform/FileError.h"
#include "store/PathHelpers.h"

#include <algorithm>
#include <limits>

namespace store {

// Expects bytes not to be negative. 1,536,000 bytes are 1.5 Meg and become 2, since 1 is odd;
// 2,560,000 are 2.5 Meg and stay at 2.
std::int32_t BytesToMeg(std::int64_t bytes) {
    std::int64_t meg = bytes / kBytesPerMeg;
    const std::int64_t rest = bytes % kBytesPerMeg;
    if (2 * rest > kBytesPerMeg || (2 * rest == kBytesPerMeg && meg % 2 != 0)) {
        ++meg;
    }
    // Sizes beyond the 32-bit range are capped at its maximum instead of wrapping.
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(meg, std::numeric_limits<std::int32_t>::max()));
}

bool PackageLoader::LoadPackage(const std::string& packageDirHeld, bool skipExeWarning) {
    // The copy gives both passes the same directory, even if the caller's string changes during
    // the load.
    const std::string packageDir = packageDirHeld;
    changeFailed_ = false;
    // The searches before the reduction found what it may have deleted since.
    if (!LoadOnce(packageDir, skipExeWarning, true)) {
        // This pass can't ask for another, so a load takes at most two. A failure noted in the
        // first pass still counts in the result.
        LoadOnce(packageDir, skipExeWarning, false);
    }
    return !changeFailed_;
}

bool PackageLoader::LoadOnce(const std::string& packageDir, bool skipExeWarning,
                             bool mayStartAgain) {
    StoreState& store = p_.storeState;
    ReaderState& readers = p_.readerState;
    PackageState& package = p_.packageState;

    ResetPackageDisplay();
    // Set back before the first search, so the flags read after it can't come from the previous
    // package.
    store.gCompressProbe = kNotProbed;
    p_.search.Begin(packageDir);

    NewGroup();
    // Both compression flags are taken from gCompressProbe right after this search, before the
    // next one runs.
    Find("jpg", kByExtension);
    package.gPackageCompressed = store.gCompressProbe == kProbedCompressed;
    package.gPackageCompressible = store.gCompressProbe > kNotProbed;
    Find("gif", kByExtension);
    Collect(kImages);

    NewGroup();
    // Cleared first, so that a value still empty after the search means that no size was recorded.
    store.gCompressedSizeMb.clear();
    Find("sx_compression.txt", kByName);
    if (store.gCompressedSizeMb.empty()) {
        store.gCompressedSizeMb = kNoCompressedSize;
    }

    NewGroup();
    Find("aircraft.cfg", kByName);
    FindEach({"air", "dp", "cdp"});
    for (SearchMode mode : {kCheckText, kKeysText, kNotesText, kRefText, kChecklistCfg}) {
        Find("", mode);
    }
    Collect(kAircraft);
    // The reduction is offered on the second pass too; only the restart depends on mayStartAgain.
    // It comes after Collect, while the found list still holds the aircraft group.
    if (HandOverAircraftCfg() && mayStartAgain) {
        return false;
    }

    NewGroup();
    Find("model.cfg", kByName);
    FindEach({"mdl", "mpi", "nmp"});
    Collect(kModel);

    NewGroup();
    readers.gPanelAlias.clear();
    Find("panel.cfg", kByName);
    Find("oldpanel.cfg", kByName);
    // Bitmaps are searched for twice: here with the flag true for the panel group, and later with
    // it false for the texture group.
    Find("bmp", kByExtension, true);
    FindEach({"nel", "adl", "clk"});
    Collect(kPanel);

    NewGroup();
    readers.gSoundAlias.clear();
    Find("sound.cfg", kByName);
    Find("oldsound.cfg", kByName);
    Find("wav", kByExtension);
    Collect(kSound);

    NewGroup();
    FindEach({"af", "cf", "tx", "r8", "txr", "bm6"});
    Find("bmp", kByExtension, false);
    Collect(kTexture);

    NewGroup();
    FindEach({"gau", "cab"});
    Collect(kGauges);

    NewGroup();
    FindEach({"txt", "1st", "doc", "hlp", "html", "htm", "pdf", "diz", "rtf", "wri", "xls"});
    Collect(kDocumentation);

    NewGroup();
    FindEach({"fx", "dll", "dat"});
    Collect(kMiscellaneous);

    NewGroup();
    if (!skipExeWarning) {
        Find("exe", kByExtension);
        // An empty entry 1 means that nothing was found. The notice is only for a load of the
        // Staging directory itself, and this group is not collected.
        if (!store.foundFileList.gFoundFiles(1).empty() && packageDir == p_.locations.gStagingDir) {
            p_.prompter.MsgBox(kExecutableFoundNotice, ui::MsgButtons::OK,
                               ui::MsgIcon::Information);
        }
    }

    NewGroup();
    Find("", kAllFiles);
    // Copied before Collect, so gPackageFiles keeps all that this search found, not just the files
    // that end up as unrecognized.
    store.packageFileList.gPackageFiles.AssignFrom(store.foundFileList.gFoundFiles);
    Collect(kUnrecognized);

    // The order matters: ShowPictureButtons reads the gCurrentImage set here, and ShowPackageSize
    // shows the total that FillComponentLists works out.
    ShowFirstPicture();
    ShowPictureButtons();
    FillComponentLists();
    ShowAircraftName();
    UpdateMainCaption();
    ShowPackageSize();
    return true;
}

// The flag is only ever raised here, so a later group that succeeds doesn't hide an earlier
// failure.
void PackageLoader::Collect(int kind) {
    if (!p_.collector.AddComponentsOfKind(kind)) {
        changeFailed_ = true;
    }
}

// Without this, the files of the previous group would be collected again under the next kind.
void PackageLoader::NewGroup() {
    p_.storeState.foundFileList.Reset(p_.storeState.gMaxFiles);
}

void PackageLoader::Find(const std::string& pattern, SearchMode mode, bool bmpPanelFlag) {
    p_.storeState.foundFileList.Append(p_.search.Find({pattern, mode, bmpPanelFlag}, p_.observers));
}

void PackageLoader::FindEach(std::initializer_list<const char*> extensions) {
    for (const char* extension : extensions) {
        Find(extension, kByExtension);
    }
}

// Does nothing outside the Staging view or when no title was read. Otherwise the first
// aircraft.cfg in the found list goes to the reduction: to the selection when the title is
// kMultiTitle, else to the writing of defaults. Later ones are not looked at.
bool PackageLoader::HandOverAircraftCfg() {
    const std::string& title = p_.readerState.gAircraftTitle;
    if (!p_.mainWindow.StagingViewShown() || title.empty()) {
        return false;
    }
    for (const std::string& path : p_.storeState.foundFileList.gFoundFiles.Filled()) {
        if (platform::LowerCase(GetLastPathPart(path, false)) != "aircraft.cfg") {
            continue;
        }
        const ReductionOutcome outcome = title == kMultiTitle
                                             ? p_.reduction.SelectAircraftConfig(path)
                                             : p_.reduction.WriteAircraftCfgDefaults(path);
        // Reported whatever the outcome, so a load that goes on after a failed or unchanged
        // reduction also searches a fresh listing.
        p_.search.TreeChanged();
        changeFailed_ = changeFailed_ || outcome.failed;
        return outcome.changed;
    }
    return false;
}

void PackageLoader::ShowFirstPicture() {
    PackageState& package = p_.packageState;
    package.gCurrentImage = 0;
    const std::string& first = package.gComponentFiles[kImages](1);
    if (first.empty()) {
        return;
    }
    package.gCurrentImage = 1;
    // A picture that can't be decoded shows the placeholder under its own name.
    if (!p_.pictureTest.LoadImageBoxPicture(first)) {
        p_.display.ShowPlaceholderPicture();
    }
    p_.display.SetImageBoxToolTip(GetLastPathPart(first, false));
}

void PackageLoader::ShowPictureButtons() {
    const SlotList& images = p_.packageState.gComponentFiles[kImages];
    // A filled entry 2 stands for at least two pictures; with one there is nothing to move to.
    const bool several = !images(2).empty();
    p_.display.SetPictureButtonEnabled(PictureButton::cmdImgNext, several);
    p_.display.SetPictureButtonEnabled(PictureButton::cmdImgPrevious, several);
    p_.display.SetPictureButtonEnabled(PictureButton::cmdFirstImage, several);
    // A picture that can't be decoded still counts as shown, so it can be deleted.
    const bool shown = p_.packageState.gCurrentImage != 0;
    p_.display.SetComponentTabEnabled(kImages, shown);
    p_.display.SetPictureButtonEnabled(PictureButton::cmdDeleteImage, shown);
}

void PackageLoader::FillComponentLists() {
    const ComponentTable& table = p_.packageState.gComponentFiles;
    std::int64_t bytes = 0;
    // Images have no list in the window, so only their lengths are added.
    for (const std::string& path : table[kImages].Filled()) {
        bytes += static_cast<std::int64_t>(LengthOf(path));
    }
    for (int kind = kAircraft; kind < kComponentKindCount; ++kind) {
        for (const std::string& path : table[kind].Filled()) {
            p_.display.AddComponentListItem(kind, GetLastPathPart(path, false));
            bytes += static_cast<std::int64_t>(LengthOf(path));
        }
        // Relies on the lists having been cleared by ResetPackageDisplay; old items would keep a
        // tab enabled.
        p_.display.SetComponentTabEnabled(kind, p_.display.ComponentListCount(kind) > 0);
    }
    // Small packages round down to nothing: 300,000 bytes show as "0 Meg".
    p_.packageState.gPackageSizeMb = bytes > 0 ? BytesToMeg(bytes) : 0;
}

std::uint64_t PackageLoader::LengthOf(const std::string& path) {
    try {
        return p_.search.FileLength(path);
    } catch (const platform::FileError&) {
        // Gone since the search found it: it adds nothing.
        return 0;
    }
}

void PackageLoader::ShowAircraftName() {
    const std::string& title = p_.readerState.gAircraftTitle;
    p_.display.SetLabelCaption(PackageLabel::lblAircraftName1,
                               title.empty() ? "" : kAircraftNameCaption);
    p_.display.SetLabelCaption(PackageLabel::lblAircraftName2, title);
}

void PackageLoader::ResetPackageDisplay() {
    StoreState& store = p_.storeState;
    PackageState& package = p_.packageState;
    PackageDisplay& display = p_.display;

    package.gComponentFiles.Reset(store.gMaxFiles);
    store.packageFileList.gPackageFiles.Reset(store.gMaxFiles);
    p_.readerState.Reset(store.gMaxFiles);
    package.gPackageCompressed = false;
    package.gPackageCompressible = false;

    display.ShowPlaceholderPicture();
    display.SetImageBoxToolTip(kNoImagesToolTip);
    // Starts at kAircraft because Images has a tab but no list; its tab is disabled separately
    // below.
    for (int kind = kAircraft; kind < kComponentKindCount; ++kind) {
        display.ClearComponentList(kind);
        display.SetComponentTabEnabled(kind, false);
    }
    display.SetComponentTabEnabled(kImages, false);
    for (PictureButton button : {PictureButton::cmdImgNext, PictureButton::cmdImgPrevious,
                                 PictureButton::cmdDeleteImage, PictureButton::cmdFirstImage}) {
        display.SetPictureButtonEnabled(button, false);
    }
    for (PackageLabel label : {PackageLabel::lblPanelAliasUsed2, PackageLabel::lblSoundAliasUsed2,
                               PackageLabel::lblAircraftName1, PackageLabel::lblAircraftName2}) {
        display.SetLabelCaption(label, "");
    }
    // Nothing in the loader enables these buttons again.
    for (const char* key : kPackageToolbarKeys) {
        display.SetToolbarButtonEnabled(key, false);
    }
    package.gPackageSizeMb = 0;
    // With the size at 0 and the compressed flag off this shows "0 Meg", whatever
    // gCompressedSizeMb still holds.
    ShowPackageSize();
}

void PackageLoader::UpdateMainCaption() {
    p_.display.SetWindowCaption(p_.queries.StagingIsEmpty()
                                    ? std::string(kMainCaption)
                                    : std::string(kMainCaption) + kStagingNote);
}

void PackageLoader::ShowPackageSize() {
    const PackageState& package = p_.packageState;
    const std::string& recorded = p_.storeState.gCompressedSizeMb;
    std::string text = std::to_string(package.gPackageSizeMb) + " Meg";
    if (package.gPackageCompressed) {
        // A size of 12 with "5" recorded gives "12 Meg (5 Meg compressed)"; with kNoCompressedSize
        // it gives "12 Meg (compressed)".
        text += recorded.empty() || recorded == kNoCompressedSize
                    ? std::string(" (compressed)")
                    : " (" + recorded + " Meg compressed)";
    }
    p_.display.SetLabelCaption(PackageLabel::lblPackageSize, text);
}

} // namespace store
