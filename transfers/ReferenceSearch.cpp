/*
 * Finds the configuration files of a given name below a directory and tests each one for a gauge
 * key or an alias target. Both public searches wrap their test in a function and hand it to one
 * shared loop, which obtains a file index, drives the progress bar, collects list lines and
 * records whether the result is complete. Outside a batch each search builds its own index; inside
 * one, walks and indexes are kept in maps until the outermost batch ends.
 */
#include "transfers/ReferenceSearch.h"

#include "platform/Case.h"
#include "store/PathHelpers.h"
#include "transfers/TransferTexts.h"

namespace transfers {

namespace {

// Both tails are 16 characters long; ListLine relies on this when it cuts either one off with the
// length of the panel tail.
constexpr std::string_view kPanelCfgTail = "\\panel\\panel.cfg";
constexpr std::string_view kSoundCfgTail = "\\sound\\sound.cfg";
constexpr const char* kUsedInCaption = " used in ...";

} // namespace

ReferenceSearch::ReferenceSearch(TransferServices services) : s_(services) {}

// Returns the files called fileName below dir, ready to be tested. In a batch the walk is kept per
// directory and the index per directory and name: with batch names panel.cfg and sound.cfg,
// searching one directory for each name costs one walk and two indexes.
std::shared_ptr<ConfigFileIndex> ReferenceSearch::IndexFor(const std::string& dir,
                                                           const std::string& fileName) {
    const int capacity = s_.packages.State().gMaxFiles;
    if (batchDepth_ == 0) {
        return std::make_shared<ConfigFileIndex>(
            s_.fileSystem, ConfigFileWalk(s_.fileSystem, s_.pump, dir, {fileName}), fileName,
            capacity);
    }
    auto& index = batchIndexes_[{dir, fileName}];
    if (!index) {
        auto& walk = batchWalks_[dir];
        // A stored walk that did not look for this name cannot serve it, so it is replaced by one
        // over the batch's names plus this one.
        if (!walk || !walk->Covers(fileName)) {
            std::vector<std::string> names(batchNames_.begin(), batchNames_.end());
            if (!batchNames_.contains(fileName)) {
                names.push_back(fileName);
            }
            walk = std::make_shared<ConfigFileWalk>(s_.fileSystem, s_.pump, dir, names);
        }
        index = std::make_shared<ConfigFileIndex>(s_.fileSystem, *walk, fileName, capacity);
    }
    return index;
}

// Walks and indexes are both told: an index built later in the batch from a stored walk would
// otherwise bring the removed files back.
void ReferenceSearch::ForgetRemovedDirectory(const std::string& dir) {
    const std::string lowerDir = platform::LowerCase(dir);
    for (auto& [walkDir, walk] : batchWalks_) {
        walk->Forget(lowerDir);
    }
    for (auto& [key, index] : batchIndexes_) {
        index->Forget(lowerDir);
    }
}

ReferenceResult ReferenceSearch::FindReferences(const std::string& dir, const std::string& fileName,
                                                const std::string& needle, bool listHits,
                                                bool gaugeLinesOnly) {
    const std::string lowerNeedle = platform::LowerCase(needle);
    return Search(dir, fileName, listHits, [&](ConfigFileIndex& index, std::size_t file) {
        return gaugeLinesOnly ? index.HasGaugeHit(file, lowerNeedle)
                              : index.HasAliasHit(file, lowerNeedle);
    });
}

bool ReferenceSearch::FindAliasUsers(const std::string& dir, const std::string& kind,
                                     const std::string& packageName) {
    const std::string lowerName = platform::LowerCase(packageName);
    // For the package "My Plane" and the kind "panel", the two targets are "my_plane\panel" and
    // "my plane\panel".
    const std::string underscored = store::SpacesToUnderscores(lowerName) + "\\" + kind;
    const std::string asNamed = lowerName + "\\" + kind;
    const ReferenceResult result =
        Search(dir, kind + ".cfg", true, [&](ConfigFileIndex& index, std::size_t file) {
            return index.HasAliasHit(file, underscored) || index.HasAliasHit(file, asNamed);
        });
    // A found user settles the question even if some file was unreadable, so the message appears
    // only when nothing was found and something was missed.
    if (!result.found && !result.complete) {
        s_.prompter.MsgBox(AliasSearchIncompleteMessage(dir, kind), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
    }
    // An incomplete search counts as use, so a caller does not take the package for unused on
    // partial evidence.
    return result.found || !result.complete;
}

ReferenceResult ReferenceSearch::Search(const std::string& dir, const std::string& fileName,
                                        bool listHits, const HitTest& hitTest) {
    const ui::EventPump::BusyScope busy(s_.pump);
    ui::ProgressBar& bar = s_.prbProgress;
    // When the bar is already visible it belongs to a surrounding operation, such as the gauge
    // loop, and its range and value are left alone.
    const bool ownsBar = !bar.Visible();
    if (ownsBar) {
        bar.SetVisible(true);
    }

    // Held until the search ends, because found below refers into the index, and outside a batch
    // this is its only owner.
    const std::shared_ptr<ConfigFileIndex> index = IndexFor(dir, fileName);
    ReferenceResult result;
    const std::vector<std::string>& found = index->Found();
    const auto readable = static_cast<std::ptrdiff_t>(index->Readable());
    result.files.paths.assign(found.begin(), found.begin() + readable);
    // With 120 files found and 100 readable, the result lists the first 100 paths and counts 20
    // past the limit.
    result.files.pastLimit = static_cast<std::int32_t>(found.size() - index->Readable());
    if (ownsBar) {
        bar.SetRange(0, result.files.Count() + 1);
    }

    result.complete = index->WalkComplete();
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < index->Readable(); ++i) {
        // Without a list, one hit answers the question; the remaining files stay unread and do not
        // count against completeness.
        if (!listHits && result.found) {
            break;
        }
        s_.pump.KeepWindowLive();
        const bool hit = hitTest(*index, i);
        // Asked after the test, since it is the test that reads the file.
        if (!index->WasRead(i)) {
            result.complete = false;
        }
        if (hit) {
            result.found = true;
            if (listHits) {
                lines.push_back(ListLine(index->Found()[i], dir));
            }
        }
        if (ownsBar) {
            // File 0 sets 2, so three readable files give 2, 3 and 4, ending at the count plus
            // one.
            bar.SetValue(static_cast<int>(i) + 2);
        }
    }
    if (!lines.empty()) {
        // The first five letters give the kind: "panel.cfg" becomes "panel used in ...", and
        // "sound.cfg" gives "sound" likewise.
        s_.referenceList.ShowReferenceList(fileName.substr(0, 5) + kUsedInCaption, lines);
    }
    if (ownsBar) {
        bar.SetVisible(false);
    }
    return result;
}

std::string ReferenceSearch::ListLine(const std::string& lowerPath, const std::string& dir) {
    std::string item;
    if (lowerPath.ends_with(kPanelCfgTail) || lowerPath.ends_with(kSoundCfgTail)) {
        // A path ending in "\my_plane\panel\panel.cfg" is cut to "\my_plane", whose last part
        // names the aircraft.
        item = store::GetLastPathPart(lowerPath.substr(0, lowerPath.size() - kPanelCfgTail.size()),
                                      false);
    } else {
        // A file elsewhere is shown by its path relative to dir. The minimum keeps the start
        // within the string, as substr throws when it lies past the end.
        item = lowerPath.substr(std::min(platform::LowerCase(dir).size(), lowerPath.size()));
    }
    const std::string aircraftDir = s_.packages.GetLocations().gMSFSDir + "aircraft\\";
    store::StoreQueries& queries = s_.packages.Queries();
    // Installed packages have "_" for blanks in their directory names, so both spellings are
    // tried; "my_plane" is then listed as "< my plane >".
    if (queries.SubDirExists(aircraftDir, item) ||
        queries.SubDirExists(aircraftDir, store::SpacesToUnderscores(item))) {
        return "< " + store::UnderscoresToSpaces(item) + " >";
    }
    return item;
}

} // namespace transfers
