/*
 * Builds the user messages of the package transfers by joining fixed wording with the paths, kinds
 * and gauge names passed in. It reads no files and keeps no state; arguments go in exactly as
 * given. Endings that several messages share are constants, so their wording cannot drift apart.
 */
#include "transfers/TransferTexts.h"

namespace transfers {

std::string TargetDirectoryProblemMessage(const std::string& dir) {
    return "Either the directory " + dir +
           " already exists or the target media is read only (i.e. CD ROM).";
}

namespace {
// Brings its own two leading spaces, so the text before it must end with its full stop and nothing
// after.
constexpr const char* kPackageNotCopied = "  The package has not been copied.";
}

std::string PackageFileCopyProblemMessage(const std::string& from, const std::string& to) {
    return "There was a problem copying file " + from + " to " + to +
           ".  The target media may be full or set to READ ONLY mode (i.e. CD ROM)." +
           kPackageNotCopied;
}

std::string PackageFlushProblemMessage(const std::string& dir) {
    return "There was a problem writing the files of " + dir +
           " to the target media.  It may be full or set to READ ONLY mode (i.e. CD ROM)." +
           kPackageNotCopied;
}

std::string PackageDirectoryProblemMessage(const std::string& dir) {
    return "There was a problem creating directory " + dir +
           ".  The target media may be full or set to READ ONLY mode (i.e. CD ROM)." +
           kPackageNotCopied;
}

namespace {
constexpr const char* kNotEveryPanelRead =
    " because not every aircraft panel could be read to see whether it uses them.";
}

std::string GaugesKeptUncheckedMessage(const std::string& gaugesDir) {
    return "Some gauges of this package were left in " + gaugesDir + kNotEveryPanelRead;
}

// Uses kind twice, as file name and as noun: "panel" gives "Not every panel.cfg below ..." and "so
// the panel in this package ...".
std::string AliasSearchIncompleteMessage(const std::string& dir, const std::string& kind) {
    return "Not every " + kind + ".cfg below " + dir + " could be read, so the " + kind +
           " in this package may be used (via alias) by an aircraft that is not shown.";
}

std::string GaugesNotListedUncheckedMessage(const std::string& gaugesDir) {
    return "Some gauges of " + gaugesDir + " are not listed" + kNotEveryPanelRead;
}

std::string GaugesKeptInUseMessage(const std::vector<std::string>& gauges) {
    std::string text = "These gauges were not removed because an aircraft panel uses them now, "
                       "or not every aircraft panel could be read to see whether it uses them:";
    // The line break goes before each name, so the first starts below the heading and none trails
    // the last.
    for (const std::string& gauge : gauges) {
        text += "\r\n" + gauge;
    }
    return text;
}

} // namespace transfers
