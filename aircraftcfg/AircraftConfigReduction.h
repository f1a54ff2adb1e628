#pragma once

#include "aircraftcfg/FltsimConfigTable.h"
#include "aircraftcfg/frmMultipleCfg.h"
#include "platform/FileSystem.h"
#include "store/ConfigReduction.h"
#include "store/PackageStore.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace aircraftcfg {

// "The file <path> could not be rewritten (<reason>).  It and the Staging folders stay as
// they were."
std::string ReductionProblemMessage(const std::string& cfgPath, const std::string& reason);
// "The file <path> could not be rewritten (<reason>).  It stays as it was."
std::string DefaultsProblemMessage(const std::string& cfgPath, const std::string& reason);

// Reduces the Staging aircraft.cfg that a Staging load found to one configuration under
// [fltsim.0] with bare folder keys, and empties the Staging folders that only the other
// configurations use.
class AircraftConfigReduction : public store::ConfigReduction {
public:
    struct Services {
        platform::FileSystem& fileSystem;
        ui::Prompter& prompter;
        ui::Forms& forms;
        store::PackageStore& packages;
        std::function<void(ui::Form&)> centerForm;
    };

    explicit AircraftConfigReduction(Services services);

    // Lets the user pick one configuration (the picker is shown only for more than one),
    // rewrites the file to it and then empties the other configurations' folders, never one
    // that the chosen configuration uses. Closing the picker without a choice, a file without
    // a titled configuration, or a rewrite that fails (reported) leave the file, Staging and
    // the title as they were.
    store::ReductionOutcome SelectAircraftConfig(const std::string& cfgPath) override;
    // Rewrites the file with its folder keys bare, unless it holds those bytes already; a
    // failure is reported.
    store::ReductionOutcome WriteAircraftCfgDefaults(const std::string& cfgPath) override;

    // The first Staging sub-directory of the last reduction whose name ends with suffix,
    // ignoring case, passing over the folders given and those that hold one of them; a full
    // path without trailing "\", or empty.
    std::string FindStagingDirBySuffix(const std::string& suffix,
                                       const std::vector<std::string>& passedOver = {}) const;

    frmMultipleCfg& Picker() { return picker_; }
    // The 1-based row chosen in the last reduction.
    std::int32_t gChosenConfig = 0;
    // Every sub-directory of Staging as the last reduction listed it before emptying any.
    std::vector<std::string> gStagingDirList;

private:
    // The lines ReadAircraftCfg held and, for a file longer than it holds, the rest of the
    // file read in the same way, so that no line is lost by a rewrite.
    std::vector<std::string> CfgLines(const std::string& cfgPath);
    std::int32_t ChooseRow(const std::vector<FltsimConfig>& table);
    // Replaces the file unless it holds the bytes already; true when it was replaced.
    bool ReplaceWhenChanged(const std::string& cfgPath, const std::string& bytes);
    void ListStagingDirectories();
    // The folder a key's value names: the default folder for an empty value, none for a
    // value beginning with "\".
    std::string FolderOfKey(const std::string& key, const std::string& value,
                            const std::vector<std::string>& passedOver) const;
    // Changed when a folder was emptied, failed when something in one could not be removed.
    store::ReductionOutcome EmptyOtherConfigFolders(const std::vector<FltsimConfig>& table);
    store::ReductionOutcome EmptyFolderOfKey(const std::string& key, const std::string& value,
                                             const std::string& chosenValue,
                                             const std::vector<std::string>& chosenFolders);

    Services s_;
    frmMultipleCfg picker_;
};

} // namespace aircraftcfg
