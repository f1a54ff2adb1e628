/*
 * Finds the files of the simulator's gauges directory that no installed panel refers to, and
 * deletes those the user selects. Listing and deletion both start from SimulatorGaugeFiles and
 * judge a gauge through Use, inside a ReferenceSearch::Batch. The window holds only file names, so
 * deletion has to match its rows to paths again. Doubt counts as use: a gauge that could not be
 * checked against every panel is neither listed nor deleted.
 */
#include "transfers/UnusedGauges.h"

#include "store/PathHelpers.h"
#include "transfers/GaugeFiles.h"
#include "transfers/GaugeNames.h"
#include "transfers/TransferTexts.h"

#include <algorithm>

namespace transfers {

// s_ must stay declared before window_, because window_ is built from members of s_ and members
// are initialised in declaration order.
UnusedGauges::UnusedGauges(UnusedGaugesServices services)
    : s_(std::move(services)), window_(*this, s_.forms, s_.centerForm) {}

void UnusedGauges::ListUnusedGauges() {
    if (s_.prompter.MsgBox(kUnusedGaugesWarning, ui::MsgButtons::OKCancel, ui::MsgIcon::None) !=
        ui::MsgAnswer::OK) {
        return;
    }
    const std::vector<std::string> gaugeFiles = SimulatorGaugeFiles(s_.packages);
    s_.forms.ShowModeless(window_);
    // The window may still be open from an earlier listing, whose rows would otherwise mix with
    // the new ones.
    window_.lstFileList.Clear();
    ui::ProgressBar& progress = window_.prbProgress;
    // The extra 2 keeps the maximum above the minimum even without files (1 to 2). With 3 files
    // the range is 1 to 5 and the loop ends at 4.
    progress.SetRange(1, static_cast<int>(gaugeFiles.size()) + 2);
    progress.SetValue(1);
    progress.SetVisible(true);
    // Every panel.cfg is read once for all the gauges, not once per gauge.
    ReferenceSearch::Batch batch(s_.references);
    bool unchecked = false;
    for (const std::string& path : gaugeFiles) {
        const std::string fileName = store::GetLastPathPart(path, false);
        const GaugeUse use = Use(fileName);
        if (use == GaugeUse::kUnused) {
            window_.lstFileList.AddItem(fileName);
        }
        // Once set, the flag stays set, so the user gets one warning after the loop, not one per
        // gauge.
        unchecked = unchecked || use == GaugeUse::kUnchecked;
        progress.SetValue(std::min(progress.Value() + 1, progress.Max()));
    }
    progress.SetVisible(false);
    if (unchecked) {
        s_.prompter.MsgBox(GaugesNotListedUncheckedMessage(SimulatorGaugesDir(s_.packages)),
                           ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    }
}

UnusedGauges::GaugeUse UnusedGauges::Use(const std::string& fileName) {
    if (IsStockGauge(fileName)) {
        return GaugeUse::kUsed;
    }
    const ReferenceResult references =
        s_.references.FindReferences(s_.packages.GetLocations().gMSFSDir + "aircraft\\",
                                     "panel.cfg", GaugeKey(fileName), false, true);
    // A hit settles the matter even if some panels could not be read; only a miss depends on the
    // search being complete.
    if (references.found) {
        return GaugeUse::kUsed;
    }
    return references.complete ? GaugeUse::kUnused : GaugeUse::kUnchecked;
}

void UnusedGauges::DeleteSelectedGauges() {
    ui::ListBox& list = window_.lstFileList;
    if (list.SelCount() == 0) {
        s_.prompter.MsgBox(kSelectGaugesFirst, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return;
    }
    if (s_.prompter.MsgBox(kRemoveGaugesQuestion, ui::MsgButtons::YesNo, ui::MsgIcon::None) !=
        ui::MsgAnswer::Yes) {
        return;
    }
    // Listed again, since the directory may have changed while the window was open. Each
    // row takes the first file of its name that no earlier row of this deletion took, so two
    // rows of one name delete both files. The window is modeless: a gauge that a panel
    // installed meanwhile uses is kept.
    std::vector<std::string> gaugeFiles = SimulatorGaugeFiles(s_.packages);
    ReferenceSearch::Batch batch(s_.references);
    std::vector<std::string> kept;
    bool failed = false;
    // Runs from the last row to the first, because removing a row moves up those after it:
    // removing row 3 leaves rows 0 to 2 in place.
    for (int row = list.ListCount() - 1; row >= 0; --row) {
        if (!list.Selected(row)) {
            continue;
        }
        const std::string fileName = list.List(row);
        // The backslash makes the whole file name count: "alt.gau" matches "gauges\alt.gau" but
        // not "gauges\radalt.gau".
        const std::string ending = "\\" + fileName;
        const auto match =
            std::find_if(gaugeFiles.begin(), gaugeFiles.end(),
                         [&](const std::string& path) { return path.ends_with(ending); });
        if (match != gaugeFiles.end()) {
            if (Use(fileName) == GaugeUse::kUnused) {
                s_.packages.Removal().DeleteFileForced(*match);
                // Judged by whether the file is still there. One failure is enough to withhold the
                // closing "Done.".
                failed = failed || s_.fileSystem.Exists(*match);
            } else {
                // Inserted at the front because the rows are visited backwards, so the message
                // names the gauges in list order.
                kept.insert(kept.begin(), fileName);
            }
            // Taken off even when the gauge is kept, so another row of the same name gets the next
            // file. This invalidates match, so it must come after its last use.
            gaugeFiles.erase(match);
        }
        // The row goes even when no file matched it, as when the file vanished after the listing.
        list.RemoveItem(row);
    }
    if (!kept.empty()) {
        s_.prompter.MsgBox(GaugesKeptInUseMessage(kept), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
    } else if (!failed) {
        s_.prompter.MsgBox(kUnusedGaugesDone, ui::MsgButtons::OK, ui::MsgIcon::None);
    }
}

} // namespace transfers
