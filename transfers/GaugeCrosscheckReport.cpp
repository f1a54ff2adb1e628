/*
 * Builds the text and the warning flag of the crosscheck windows out of a verdict string. Report
 * tells three cases apart, passed, bypassed and missing gauges, and ReadFailureReport covers the
 * one where there is no verdict. The install and import functions differ only in the ReportWords
 * they pass on, so a change of layout in the shared functions reaches both windows.
 */
#include "transfers/GaugeCrosscheckReport.h"

namespace transfers {

namespace {

constexpr const char* kLineBreak = "\r\n";

// The texts that tell an install report from an import report.
struct ReportWords {
    // Closes the reports that do not warn, both passed and bypassed.
    const char* verdictTail;
    // Ends in a line break; Report adds a second, which leaves a blank line above the list.
    const char* warningBeforeList;
    // Closes each warning report, including the one for a panel file that cannot be read.
    const char* warningAfterList;
};

constexpr ReportWords kInstallWords{"Installation complete.",
                                    "Possible problem ...\r\n"
                                    "\r\n"
                                    "This package uses the following gauge files\r\n"
                                    "which aren't currently installed in MSFS.\r\n"
                                    "Please install the package(s) which contains\r\n"
                                    "these gauge files or they will not be\r\n"
                                    "visible when panel is loaded in MSFS ...\r\n",
                                    "Installation complete with warning."};

constexpr ReportWords kImportWords{"Import will now continue ...",
                                   "Possible problem ...\r\n"
                                   "\r\n"
                                   "This package uses the following gauge files\r\n"
                                   "which aren't currently installed in MSFS\r\n"
                                   "and therefore will not be imported ...\r\n",
                                   "Import will now continue despite warning\r\n"
                                   "but it is recommended that you redo import\r\n"
                                   "once all needed gauges are installed in\r\n"
                                   "MSFS."};

std::string Heading(const std::string& packageName) {
    // The first break ends the name's line, the second leaves a blank one below it.
    return packageName + " ..." + kLineBreak + kLineBreak;
}

CrosscheckReport Report(const std::string& packageName, const std::string& result,
                        const ReportWords& words) {
    std::string text = Heading(packageName);
    if (result.empty()) {
        return {text + "Crosscheck complete.  PASSED." + kLineBreak + kLineBreak +
                    words.verdictTail,
                false};
    }
    // Has to be tested before the list case, or the marker word would be shown as a missing gauge.
    // A real list cannot equal it, as each entry ends in ".gau" and a line break.
    if (result == kPanelNoGauges) {
        return {text + "Panel alias used.  Crosscheck bypassed." + kLineBreak + kLineBreak +
                    words.verdictTail,
                false};
    }
    // The missing list ends each of its lines with a line break of its own.
    return {text + words.warningBeforeList + kLineBreak + result + kLineBreak +
                words.warningAfterList,
            true};
}

// Shows no list, because nothing was compared, yet it warns, so that an unread panel is not taken
// for one that passed.
CrosscheckReport ReadFailureReport(const std::string& packageName, const std::string& panelCfgPath,
                                   const std::string& reason, const ReportWords& words) {
    return {Heading(packageName) + "The panel file " + panelCfgPath + " cannot be read (" + reason +
                ").  Crosscheck not done." + kLineBreak + kLineBreak + words.warningAfterList,
            true};
}

} // namespace

CrosscheckReport InstallReport(const std::string& packageName, const std::string& result) {
    return Report(packageName, result, kInstallWords);
}

CrosscheckReport ImportReport(const std::string& packageName, const std::string& result) {
    return Report(packageName, result, kImportWords);
}

CrosscheckReport InstallReadFailureReport(const std::string& packageName,
                                          const std::string& panelCfgPath,
                                          const std::string& reason) {
    return ReadFailureReport(packageName, panelCfgPath, reason, kInstallWords);
}

CrosscheckReport ImportReadFailureReport(const std::string& packageName,
                                         const std::string& panelCfgPath,
                                         const std::string& reason) {
    return ReadFailureReport(packageName, panelCfgPath, reason, kImportWords);
}

} // namespace transfers
