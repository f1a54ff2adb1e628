/*
 * Finds pairs of locations that clash and returns one message for each clash. Every path is parsed
 * into a drive and components, and RelationOf then tells how the first of two paths lies against
 * the second. The order of its arguments therefore matters. Clashes add up: the same directory
 * given for Staging, Stowhold and the simulator yields three messages.
 */
#include "settings/LocationNesting.h"

#include "platform/Case.h"
#include "platform/WindowsPath.h"
#include "settings/LocationMessages.h"

#include <optional>

namespace settings {

namespace {

// Read from the first path: Inside means that it lies below the second, Contains that the second
// lies below it.
enum class Relation { Apart, Same, Inside, Contains };

// Where a lies against b.
Relation RelationOf(const std::optional<platform::WindowsPath>& a,
                    const std::optional<platform::WindowsPath>& b) {
    // A path that could not be parsed is apart from everything, so it raises no conflict here.
    if (!a || !b || a->drive != b->drive) {
        return Relation::Apart;
    }
    // Comparing whole components keeps "c:\stow" apart from "c:\stowhold", which a comparison of
    // text prefixes would call nested. For "c:\a\b" against "c:\a" the one shared component
    // matches, and the longer path is Inside.
    const std::size_t common = std::min(a->components.size(), b->components.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (!platform::EqualsIgnoringCase(a->components[i], b->components[i])) {
            return Relation::Apart;
        }
    }
    if (a->components.size() == b->components.size()) {
        return Relation::Same;
    }
    return a->components.size() > b->components.size() ? Relation::Inside : Relation::Contains;
}

// At the directory or below it.
bool AtOrInside(Relation relation) {
    return relation == Relation::Same || relation == Relation::Inside;
}

// An empty directory gives no path, and so no conflict.
std::optional<platform::WindowsPath> ParsedDir(const std::string& dir) {
    return dir.empty() ? std::nullopt : platform::ParseWindowsPath(dir);
}

} // namespace

std::vector<std::string> LocationConflicts(const std::string& stagingDir,
                                           const std::string& stowholdDir,
                                           const std::string& msfsDir, const std::string& appDir) {
    const auto staging = platform::ParseWindowsPath(stagingDir);
    const auto stowhold = platform::ParseWindowsPath(stowholdDir);
    const auto msfs = platform::ParseWindowsPath(msfsDir);
    // An empty msfsDir stays empty; otherwise "aircraft\" would be parsed as a path of its own.
    // The append relies on the trailing "\" of msfsDir.
    const auto msfsAircraft = ParsedDir(msfsDir.empty() ? msfsDir : msfsDir + "aircraft\\");
    const auto app = ParsedDir(appDir);
    std::vector<std::string> conflicts;

    switch (RelationOf(staging, stowhold)) {
    case Relation::Same:
        conflicts.emplace_back(kStagingIsStowholdMessage);
        break;
    case Relation::Inside:
        conflicts.emplace_back(kStagingInsideStowholdMessage);
        break;
    case Relation::Contains:
        conflicts.emplace_back(kStowholdInsideStagingMessage);
        break;
    case Relation::Apart:
        break;
    }
    switch (RelationOf(msfs, staging)) {
    case Relation::Same:
        conflicts.emplace_back(kStagingIsMSFSMessage);
        break;
    case Relation::Inside:
        conflicts.emplace_back(kMSFSInsideStagingMessage);
        break;
    case Relation::Contains:
    case Relation::Apart:
        break;
    }
    switch (RelationOf(msfs, stowhold)) {
    case Relation::Same:
        conflicts.emplace_back(kStowholdIsMSFSMessage);
        break;
    case Relation::Inside:
        conflicts.emplace_back(kMSFSInsideStowholdMessage);
        break;
    case Relation::Contains:
    case Relation::Apart:
        break;
    }
    // One direction only: Staging below the program's directory raises no message.
    if (AtOrInside(RelationOf(app, staging))) {
        conflicts.emplace_back(kProgramInsideStagingMessage);
    }
    // When Stowhold is the simulator's directory itself, it contains 'aircraft' and adds nothing
    // to the message already given above.
    if (AtOrInside(RelationOf(stowhold, msfsAircraft))) {
        conflicts.emplace_back(kStowholdInsideMSFSAircraftMessage);
    }
    return conflicts;
}

} // namespace settings
