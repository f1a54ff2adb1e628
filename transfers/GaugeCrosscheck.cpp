/*
 * Checks the gauges a panel.cfg names against the simulator's gauge files and, after an import,
 * copies the ones found into Staging. CrosscheckPanelGauges returns the verdict and leaves the
 * found paths in state_; InstallReport and ImportReport turn that verdict, or a read failure, into
 * what a window shows. CopyCrosscheckGauges depends on its order of steps: it sets gPanelCfgPath,
 * shows the import window, whose load fills gGaugesToCopy, and only then copies.
 */
#include "transfers/GaugeCrosscheck.h"

#include "platform/FileError.h"
#include "store/PathHelpers.h"
#include "transfers/GaugeCrosscheckLine.h"
#include "transfers/GaugeFiles.h"

#include <algorithm>

namespace transfers {

namespace {

constexpr const char* kInstalledPanelCfg = "\\panel\\panel.cfg";

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

} // namespace

std::string GaugeCopyProblemMessage(const std::string& from, const std::string& to,
                                    const std::string& reason) {
    return "The gauge file " + from + " could not be copied to " + to + " (" + reason + ").";
}

// The windows are built from s_, because services has been moved from; s_ therefore has to stay
// declared before them.
GaugeCrosscheck::GaugeCrosscheck(GaugeCrosscheckServices services)
    : s_(std::move(services)), installStatus_(*this, s_.forms, s_.centerForm),
      importStatus_(*this, s_.forms, s_.centerForm) {}

std::string GaugeCrosscheck::CrosscheckPanelGauges(const std::string& panelCfgPath) {
    // Cleared before the read, so that a file that cannot be read leaves no gauges of an earlier
    // package to be copied.
    state_.gGaugesToCopy.clear();
    const std::vector<platform::LineRecord> lines = s_.fileSystem.ReadLines(panelCfgPath);
    bool gaugeLineMet = false;
    std::vector<std::string> gaugeFiles;
    std::vector<std::string> missing;
    std::string result;
    for (const platform::LineRecord& line : lines) {
        const std::optional<std::string> name = GaugeLineName(line.bytes);
        if (!name) {
            continue;
        }
        // The simulator's gauges are listed at the first gauge line, which spares a panel without
        // one the walk.
        if (!gaugeLineMet) {
            gaugeLineMet = true;
            gaugeFiles = SimulatorGaugeFiles(s_.packages);
        }
        // A gauge line without a name still counts as met, so the result is not kPanelNoGauges.
        if (name->empty()) {
            continue;
        }
        // The leading "\" makes the whole file name count: "alt" matches "\alt.gau" but not
        // "\myalt.gau". As .gau files are listed first, one wins over a .cab of the same name.
        const std::string asGau = "\\" + *name + ".gau";
        const std::string asCab = "\\" + *name + ".cab";
        const auto found =
            std::find_if(gaugeFiles.begin(), gaugeFiles.end(), [&](const std::string& path) {
                return path.ends_with(asGau) || path.ends_with(asCab);
            });
        if (found != gaugeFiles.end()) {
            if (!Contains(state_.gGaugesToCopy, *found)) {
                state_.gGaugesToCopy.push_back(*found);
            }
        } else if (!Contains(missing, *name)) {
            missing.push_back(*name);
            result += *name + ".gau\r\n";
        }
    }
    return gaugeLineMet ? result : kPanelNoGauges;
}

void GaugeCrosscheck::ShowInstallStatus() {
    s_.forms.ShowModal(installStatus_);
}

CrosscheckReport GaugeCrosscheck::InstallReport() {
    const std::string packageName = s_.selectedPackageName();
    const std::string panelCfg =
        s_.packages.Queries().FindInstalledAircraftFile(packageName, kInstalledPanelCfg);
    try {
        return transfers::InstallReport(packageName, CrosscheckPanelGauges(panelCfg));
    } catch (const platform::FileError& error) {
        return InstallReadFailureReport(packageName, panelCfg, error.Description());
    }
}

CrosscheckReport GaugeCrosscheck::ImportReport() {
    const std::string packageName = s_.stagingPackageName();
    try {
        return transfers::ImportReport(packageName, CrosscheckPanelGauges(state_.gPanelCfgPath));
    } catch (const platform::FileError& error) {
        return ImportReadFailureReport(packageName, state_.gPanelCfgPath, error.Description());
    }
}

bool GaugeCrosscheck::CopyCrosscheckGauges() {
    // Cleared before the work, so the request is spent even when a gauge cannot be copied.
    state_.gImportGaugesPending = false;
    // The package's readers read the panel.cfg found again, as the load does.
    state_.gPanelCfgPath =
        s_.packages.Walks()
            .FindPackageFiles(s_.packages.GetLocations().gStagingDir, {"panel.cfg", store::kByName},
                              {.configFileReading = &s_.packages.ConfigReading()})
            .First();
    bool copied = true;
    if (!state_.gPanelCfgPath.empty()) {
        s_.forms.ShowModal(importStatus_);
        // A copy, since another crosscheck during the loop would clear the list being walked.
        const std::vector<std::string> gauges = state_.gGaugesToCopy;
        for (const std::string& gauge : gauges) {
            // The call stands first so that && cannot skip it: after one failure the remaining
            // gauges are still copied.
            copied = CopyGaugeToStaging(gauge) && copied;
        }
    }
    return copied;
}

bool GaugeCrosscheck::CopyGaugeToStaging(const std::string& gaugePath) {
    const std::string gaugesDir = s_.packages.GetLocations().gStagingDir + "gauges\\";
    const std::string target = gaugesDir + store::GetLastPathPart(gaugePath, false);
    try {
        if (!s_.fileSystem.IsDirectory(gaugesDir)) {
            s_.fileSystem.CreateDirectory(gaugesDir);
        }
        s_.fileSystem.CopyFile(gaugePath, target, true);
    } catch (const platform::FileError& error) {
        s_.prompter.MsgBox(GaugeCopyProblemMessage(gaugePath, target, error.Description()),
                           ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return false;
    }
    return true;
}

} // namespace transfers
