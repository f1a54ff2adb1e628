#pragma once

#include "platform/FileSystem.h"
#include "store/PackageStore.h"
#include "transfers/GaugeCrosscheckReport.h"
#include "transfers/frmImportStatus.h"
#include "transfers/frmInstallStatus.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

#include <functional>
#include <string>
#include <vector>

namespace transfers {

// "The gauge file <from> could not be copied to <to> (<reason>)."
std::string GaugeCopyProblemMessage(const std::string& from, const std::string& to,
                                    const std::string& reason);

// What the last crosscheck left for the gauge copy of an import.
struct GaugeCrosscheckState {
    // Full lower-case paths of the gauge files the last crosscheck found, each once, in the
    // order found.
    std::vector<std::string> gGaugesToCopy;
    // The panel.cfg the import crosscheck reads.
    std::string gPanelCfgPath;
    // Set by the import from the simulator; the next Staging view copies the gauges.
    bool gImportGaugesPending = false;
};

// What the crosscheck works with; all must outlive it.
struct GaugeCrosscheckServices {
    platform::FileSystem& fileSystem;
    ui::Forms& forms;
    ui::Prompter& prompter;
    store::PackageStore& packages;
    // The selected package's name without its installed marking.
    std::function<std::string()> selectedPackageName;
    // The text of the Staging view's package name box.
    std::function<std::string()> stagingPackageName;
    std::function<void(ui::Form&)> centerForm;
};

// Whether the gauges a panel.cfg names are present below the simulator's gauges directory,
// with its two report windows: after an install (frmInstallStatus) and after an import
// (frmImportStatus, whose found gauges are then copied into Staging).
class GaugeCrosscheck {
public:
    explicit GaugeCrosscheck(GaugeCrosscheckServices services);
    GaugeCrosscheck(const GaugeCrosscheck&) = delete;
    GaugeCrosscheck& operator=(const GaugeCrosscheck&) = delete;

    GaugeCrosscheckState& State() { return state_; }
    frmInstallStatus& InstallStatus() { return installStatus_; }
    frmImportStatus& ImportStatus() { return importStatus_; }

    // Empty when every gauge the panel names was found, kPanelNoGauges when it has no gauge
    // line, otherwise each missing gauge once as its name, ".gau" and CR LF, in the order met.
    // Refills gGaugesToCopy. Throws platform::FileError when the file cannot be read
    // (gGaugesToCopy is empty then).
    std::string CrosscheckPanelGauges(const std::string& panelCfgPath);

    // The crosscheck of the installed package selected in the Stowhold view, shown modal.
    void ShowInstallStatus();

    // After an import: crosschecks the panel.cfg in Staging in frmImportStatus and copies the
    // gauges found into <Staging>gauges\. False when one could not be copied (it was named);
    // the import's "Done." is the caller's, which knows what else the import met. Clears
    // gImportGaugesPending.
    bool CopyCrosscheckGauges();

    // The reports the two windows show when they load.
    CrosscheckReport InstallReport();
    CrosscheckReport ImportReport();

private:
    // False when the gauge could not be copied (it was reported).
    bool CopyGaugeToStaging(const std::string& gaugePath);

    GaugeCrosscheckServices s_;
    GaugeCrosscheckState state_;
    frmInstallStatus installStatus_;
    frmImportStatus importStatus_;
};

} // namespace transfers
