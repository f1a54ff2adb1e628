#include "transfers/SharedGauges.h"

#include "platform/Case.h"
#include "platform/FileError.h"
#include "store/PathHelpers.h"
#include "transfers/GaugeNames.h"
#include "transfers/TransferTexts.h"

namespace transfers {

SharedGauges::SharedGauges(TransferServices services, ReferenceSearch& references)
    : s_(services), references_(references) {}

void SharedGauges::InstallOrRemovePackageGauges(const std::string& base, int mode) {
    const std::string gaugesDir = base + "gauges\\";
    if (!s_.fileSystem.IsDirectory(base + "gauges")) {
        s_.prompter.MsgBox(base + kGaugesDirMissingMessage, ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return;
    }
    const auto gauges = s_.packages.Package().gComponentFiles[store::kGauges].Filled();
    ui::ProgressBar& bar = s_.prbProgress;
    bar.SetVisible(true);
    bar.SetRange(0, static_cast<int>(gauges.size()) + 1);
    bar.SetValue(0);

    ReferenceSearch::Batch batch(references_);
    bool keptUnchecked = false;
    for (const std::string& source : gauges) {
        const std::string name = store::GetLastPathPart(source, false);
        const std::string target = gaugesDir + name;
        if (mode == kInstallGauges) {
            if (!s_.fileSystem.Exists(target)) {
                InstallGauge(base, source, target);
            }
        } else if (mode == kRemoveGauges) {
            const ReferenceResult used = references_.FindReferences(
                base + "aircraft\\", "panel.cfg", GaugeKey(name), false, true);
            if (!used.found && !IsStockGauge(name)) {
                if (used.complete) {
                    s_.packages.Removal().DeleteFileForced(target);
                } else {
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
    }
}

void SharedGauges::InstallGauge(const std::string& base, const std::string& source,
                                const std::string& target) {
    try {
        s_.fileSystem.CopyFile(source, target, false);
    } catch (const platform::FileError&) {
        s_.prompter.MsgBox(SharedFileCopyProblemMessage(source, target), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return;
    }
    if (base != s_.packages.GetLocations().gStowholdDir &&
        platform::LowerCase(source).ends_with(".gau")) {
        s_.compressedFiles.Restore(target);
    }
}

} // namespace transfers
