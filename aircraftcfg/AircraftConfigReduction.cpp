/*
 * Cuts an aircraft.cfg down to one configuration and then empties the Staging folders that served
 * the others. SelectAircraftConfig drives the sequence: it gathers the lines, builds a table from
 * them, has a row chosen, lists Staging, rewrites the file and only then removes folder contents.
 * The chosen row and the directory list pass between these steps in gChosenConfig and
 * gStagingDirList, so the folder lookups depend on both being set first. WriteAircraftCfgDefaults
 * is a separate route that only bares the folder keys, with no choice and no removal.
 */
#include "aircraftcfg/AircraftConfigReduction.h"

#include "platform/Case.h"
#include "platform/Encoding.h"
#include "platform/FileError.h"
#include "store/CfgKeyRule.h"
#include "store/PathHelpers.h"
#include "store/ReaderState.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace aircraftcfg {

namespace {

constexpr const char* kImportNameFile = "SX_MSFSImportName.txt";

// The folder keys in the order the other configurations' folders are emptied.
struct FolderKeyValues {
    const char* key;
    // Both values are references into the configuration table, so an entry must not outlive it.
    const std::string& value;
    const std::string& chosenValue;
};

} // namespace

std::string ReductionProblemMessage(const std::string& cfgPath, const std::string& reason) {
    return "The file " + cfgPath + " could not be rewritten (" + reason +
           ").  It and the Staging folders stay as they were.";
}

std::string DefaultsProblemMessage(const std::string& cfgPath, const std::string& reason) {
    return "The file " + cfgPath + " could not be rewritten (" + reason + ").  It stays as it was.";
}

AircraftConfigReduction::AircraftConfigReduction(Services services)
    : s_(std::move(services)),
      picker_({s_.forms, s_.prompter,
               [this] {
                   // The callback holds this, so the picker must not run it after this object is
                   // gone. The name is appended without a separator, which relies on gStagingDir
                   // ending in a backslash.
                   s_.packages.Removal().DeleteFileForced(s_.packages.GetLocations().gStagingDir +
                                                          kImportNameFile);
               },
               s_.centerForm}) {}

std::vector<std::string> AircraftConfigReduction::CfgLines(const std::string& cfgPath) {
    const store::ReaderState& read = s_.packages.ReadResults();
    std::vector<std::string> lines;
    for (int i = 1; i <= read.gCfgLineCount; ++i) {
        lines.push_back(read.gCfgLines(i));
    }
    // A count below the limit means the reader stopped at the end of the file. At the limit the
    // file may go on, so it is read again for the remainder.
    if (read.gCfgLineCount < store::kMaxCfgLines) {
        return lines;
    }
    std::size_t held = 0;
    for (const platform::LineRecord& record : s_.fileSystem.ReadLines(cfgPath)) {
        const std::string_view line = store::WithoutLeadingSpaces(record.bytes);
        // Empty lines ahead of the first text are not counted, so that held numbers the lines as
        // the reader did.
        if (held == 0 && line.empty()) {
            continue;
        }
        // The first kMaxCfgLines lines are already in the result. With a limit of 3, a file of
        // five lines would add its fourth and fifth here, and a file of exactly three would add
        // nothing.
        if (++held > static_cast<std::size_t>(store::kMaxCfgLines)) {
            lines.emplace_back(line);
        }
    }
    return lines;
}

store::ReductionOutcome AircraftConfigReduction::SelectAircraftConfig(const std::string& cfgPath) {
    std::vector<std::string> lines;
    try {
        lines = CfgLines(cfgPath);
    } catch (const platform::FileError& error) {
        s_.prompter.MsgBox(ReductionProblemMessage(cfgPath, error.Description()),
                           ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return {.failed = true};
    }
    const std::vector<FltsimConfig> table = BuildFltsimConfigTable(lines);
    const std::int32_t chosen = ChooseRow(table);
    // Row 0 stands for an empty table or no choice. Leaving here comes before gChosenConfig, the
    // file or Staging is touched.
    if (chosen < 1 || chosen > static_cast<std::int32_t>(table.size())) {
        return {};
    }
    gChosenConfig = chosen;
    const FltsimConfig& config = table[static_cast<std::size_t>(chosen - 1)];
    // The list must be fresh before EmptyOtherConfigFolders runs, because every folder lookup
    // searches it and not the disk.
    ListStagingDirectories();
    bool rewritten = false;
    // The file is rewritten before any folder is emptied. A failure at this point can then return
    // with the folders intact, as the message tells the user.
    try {
        rewritten =
            ReplaceWhenChanged(cfgPath, JoinCfgLines(ReduceToConfig(lines, config.section)));
    } catch (const platform::FileError& error) {
        s_.prompter.MsgBox(ReductionProblemMessage(cfgPath, error.Description()),
                           ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
        return {.failed = true};
    }
    // Set only after the rewrite has succeeded, so a failed reduction keeps the earlier title.
    s_.packages.ReadResults().gAircraftTitle = config.title;
    store::ReductionOutcome outcome = EmptyOtherConfigFolders(table);
    // Either kind of work counts as a change: the file may already hold the right bytes while
    // folders are still emptied, or the reverse.
    outcome.changed = outcome.changed || rewritten;
    return outcome;
}

bool AircraftConfigReduction::ReplaceWhenChanged(const std::string& cfgPath,
                                                 const std::string& bytes) {
    // The comparison covers the whole file, so a difference in leading spaces or line ends alone
    // also leads to a rewrite. A FileError from the read or the replacement passes to the caller,
    // which reports it.
    if (s_.fileSystem.ReadFile(cfgPath) == bytes) {
        return false;
    }
    s_.fileSystem.ReplaceFile(cfgPath, bytes);
    return true;
}

std::int32_t AircraftConfigReduction::ChooseRow(const std::vector<FltsimConfig>& table) {
    // The list is filled even for a table that needs no question; such a form is unloaded again
    // without being shown.
    s_.forms.Load(picker_);
    picker_.lstConfigs.Clear();
    for (const FltsimConfig& config : table) {
        picker_.lstConfigs.AddItem(platform::DecodeText(ConfigListItem(config)));
    }
    if (table.size() <= 1) {
        s_.forms.Unload(picker_);
        return table.empty() ? 0 : 1;
    }
    s_.forms.ShowModal(picker_);
    // The row is read before Unload. The check that follows covers a form that is no longer loaded
    // when ShowModal returns.
    const std::int32_t chosen = picker_.ChosenRow();
    if (picker_.IsLoaded()) {
        s_.forms.Unload(picker_);
    }
    return chosen;
}

void AircraftConfigReduction::ListStagingDirectories() {
    gStagingDirList =
        s_.packages.Walks().ListSubdirectories(s_.packages.GetLocations().gStagingDir, false).paths;
}

std::string
AircraftConfigReduction::FindStagingDirBySuffix(const std::string& suffix,
                                                const std::vector<std::string>& passedOver) const {
    // Suffix and folder name are both lower-cased, so "texture.2" finds a folder named
    // "Texture.2". The first match in list order wins.
    const std::string lowerSuffix = platform::LowerCase(suffix);
    const auto holdsPassedOver = [&passedOver](const std::string& dir) {
        const std::string folded = platform::FoldCase(dir);
        return std::any_of(passedOver.begin(), passedOver.end(), [&](const std::string& other) {
            const std::string otherFolded = platform::FoldCase(other);
            // The added backslash limits the test to real parents. If "C:\S\panel.1" is passed
            // over, "C:\S" is rejected too, since emptying it would take the other along, but
            // "C:\S\panel" is not.
            return otherFolded == folded || otherFolded.starts_with(folded + "\\");
        });
    };
    for (const std::string& dir : gStagingDirList) {
        if (platform::LowerCase(store::GetLastPathPart(dir, false)).ends_with(lowerSuffix) &&
            !holdsPassedOver(dir)) {
            return dir;
        }
    }
    return {};
}

std::string AircraftConfigReduction::FolderOfKey(const std::string& key, const std::string& value,
                                                 const std::vector<std::string>& passedOver) const {
    if (value.empty()) {
        return FindStagingDirBySuffix(key, passedOver);
    }
    if (value.front() == '\\') {
        return {};
    }
    // For the key "panel" and the value "1" the suffix is "panel.1".
    return FindStagingDirBySuffix(key + "." + value, passedOver);
}

store::ReductionOutcome
AircraftConfigReduction::EmptyOtherConfigFolders(const std::vector<FltsimConfig>& table) {
    // Needs gChosenConfig to lie between 1 and the table size, which SelectAircraftConfig has
    // checked before the call.
    const FltsimConfig& chosen = table[static_cast<std::size_t>(gChosenConfig - 1)];
    // The folders the chosen configuration uses are never emptied.
    std::vector<std::string> chosenFolders;
    for (const auto& [key, value] :
         {std::pair{"model", &chosen.model}, std::pair{"panel", &chosen.panel},
          std::pair{"sound", &chosen.sound}, std::pair{"texture", &chosen.texture}}) {
        // Nothing is passed over in this lookup, since it is what produces the list of folders to
        // protect. A key without a matching folder adds no entry.
        if (std::string folder = FolderOfKey(key, *value, {}); !folder.empty()) {
            chosenFolders.push_back(std::move(folder));
        }
    }
    store::ReductionOutcome outcome;
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (static_cast<std::int32_t>(row + 1) == gChosenConfig) {
            continue;
        }
        const FltsimConfig& other = table[row];
        const std::array<FolderKeyValues, 4> keys = {{{"model", other.model, chosen.model},
                                                      {"panel", other.panel, chosen.panel},
                                                      {"sound", other.sound, chosen.sound},
                                                      {"texture", other.texture, chosen.texture}}};
        for (const FolderKeyValues& key : keys) {
            const store::ReductionOutcome folder =
                EmptyFolderOfKey(key.key, key.value, key.chosenValue, chosenFolders);
            // Results are accumulated, so a folder that fails does not stop the remaining ones,
            // and an outcome can be both changed and failed.
            outcome.changed = outcome.changed || folder.changed;
            outcome.failed = outcome.failed || folder.failed;
        }
    }
    return outcome;
}

// An empty value is the default folder, which goes only when the chosen configuration has a
// folder of its own; of a default panel folder only panel.cfg goes. A value beginning with
// "\" lies outside the package and is never touched.
store::ReductionOutcome
AircraftConfigReduction::EmptyFolderOfKey(const std::string& key, const std::string& value,
                                          const std::string& chosenValue,
                                          const std::vector<std::string>& chosenFolders) {
    // Nothing is emptied when both configurations name the same folder. "A" and "a" count as
    // equal, as do two empty values; an empty value against "a" goes on to the default folder.
    if (value.empty() ? chosenValue.empty()
                      : platform::FoldCase(value) == platform::FoldCase(chosenValue)) {
        return {};
    }
    const std::string folder = FolderOfKey(key, value, chosenFolders);
    if (folder.empty()) {
        return {};
    }
    store::FileRemoval& removal = s_.packages.Removal();
    const bool removed = value.empty() && key == "panel"
                             ? removal.DeleteFileForced(folder + "\\panel.cfg")
                             : removal.EmptyDirTree(folder + "\\");
    // An attempted removal counts as a change even when it fails, because part of the folder may
    // be gone by then.
    return {.changed = true, .failed = !removed};
}

store::ReductionOutcome
AircraftConfigReduction::WriteAircraftCfgDefaults(const std::string& cfgPathHeld) {
    // The copy keeps the path steady through the rewrite and the message, even if the string
    // behind the reference changes meanwhile.
    const std::string cfgPath = cfgPathHeld;
    try {
        return {.changed = ReplaceWhenChanged(
                    cfgPath, JoinCfgLines(WithDefaultFolderKeys(CfgLines(cfgPath))))};
    } catch (const platform::FileError& error) {
        s_.prompter.MsgBox(DefaultsProblemMessage(cfgPath, error.Description()), ui::MsgButtons::OK,
                           ui::MsgIcon::Exclamation);
        return {.failed = true};
    }
}

} // namespace aircraftcfg
