/*
 * Places the loaded package's gauges in a gauges directory shared by several aircraft, or takes
 * them out again. One loop serves both modes: installing copies the gauges that are absent and
 * restores compressed ones, while removing asks the reference search about each gauge before
 * deleting it. The return value joins the outcome of all steps, and a gauge whose use could not be
 * settled counts as a failure.
 */
#include "transfers/SharedGauges.h"

#include "platform/Case.h"
#include "platform/FileError.h"
#include "store/PathHelpers.h"
#include "transfers/GaugeNames.h"
#include "transfers/TransferTexts.h"

namespace transfers {

SharedGauges::SharedGauges(TransferServices services, ReferenceSearch& references)
    : s_(services), references_(references) {}

bool SharedGauges::InstallOrRemovePackageGauges(const std::string& base, int mode,
                                                std::vector<std::string>* placed) {
    const ui::EventPump::BusyScope busy(s_.pump);
    const std::string gaugesDir = base + "gauges\\";
    if (!s_.fileSystem.IsDirectory(base + "gauges")) {
        s_.prompter.MsgBox(base + kGaugesDirMissingMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return false;
    }
    const auto gauges = s_.packages.Package().gComponentFiles[store::kGauges].Filled();
    ui::ProgressBar& bar = s_.prbProgress;
    bar.SetVisible(true);
    bar.SetRange(0, static_cast<int>(gauges.size()) + 1);
    bar.SetValue(0);

    // Each removal searches the same panel.cfg files for a different gauge, so the batch lets them
    // share one walk. This holds because the loop deletes gauges, not panel files.
    ReferenceSearch::Batch batch(references_);
    bool keptUnchecked = false;
    bool complete = true;
    for (const std::string& source : gauges) {
        s_.pump.KeepWindowLive();
        const std::string name = store::GetLastPathPart(source, false);
        const std::string target = gaugesDir + name;
        if (mode == kInstallGauges) {
            // An existing gauge is skipped before InstallGauge, so it does not enter placed, and a
            // caller undoing its work from that list leaves it alone.
            if (!s_.fileSystem.Exists(target) && !InstallGauge(base, source, target, placed)) {
                complete = false;
                break;
            }
        } else if (mode == kRemoveGauges) {
            // Stops at the first panel that uses the gauge; which aircraft it belongs to does not
            // matter here.
            const ReferenceResult used = references_.FindReferences(
                base + "aircraft\\", "panel.cfg", GaugeKey(name), false, true);
            if (!used.found && !IsStockGauge(name)) {
                if (used.complete) {
                    // The delete stands left of the && so that it still runs after an earlier
                    // gauge has failed.
                    complete = s_.packages.Removal().DeleteFileForced(target) && complete;
                } else {
                    // An unreadable panel might use this gauge, so it stays. The flag gathers such
                    // cases into one message after the loop.
                    keptUnchecked = true;
                }
            }
        }
        bar.SetValue(bar.Value() + 1);
    }
    bar.SetVisible(false);
    if (keptUnchecked) {
        s_.prompter.MsgBox(GaugesKeptUncheckedMessage(gaugesDir), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        complete = false;
    }
    return complete;
}

bool SharedGauges::InstallGauge(const std::string& base, const std::string& source,
                                const std::string& target, std::vector<std::string>* placed) {
    try {
        s_.fileSystem.CopyFile(source, target, false);
    } catch (const platform::FileError&) {
        s_.prompter.MsgBox(PackageFileCopyProblemMessage(source, target), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return false;
    }
    // Recorded before the restore, so a gauge that was copied but could not be restored is still
    // in the list.
    if (placed != nullptr) {
        placed->push_back(target);
    }
    // Restoring is skipped for the collection directory and for files other than .gau, which then
    // count as placed. The ending is tested in lower case, so "ALT.GAU" is restored too.
    return base == s_.packages.GetLocations().gStowholdDir ||
           !platform::LowerCase(source).ends_with(".gau") || s_.compressedFiles.Restore(target);
}

} // namespace transfers
