#include "aircraftcfg/AliasLines.h"
#include "aircraftcfg/FltsimConfigTable.h"
#include "aircraftcfg/InformationLines.h"
#include "store/PackageConfigReaders.h"
#include "store/ReaderState.h"
#include "store/StoreState.h"
#include "tests/fuzz/FuzzEntries.h"
#include "tests/fuzz/FuzzServices.h"
#include "tests/support/TempDrive.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace fuzzing {

int ConfigEntry(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    testsupport::TempDrive drive;
    for (const char* name : {"panel.cfg", "sound.cfg", "aircraft.cfg"}) {
        drive.WriteFile(std::string("c:\\pkg\\") + name, input);
    }
    platform::FileSystem& fs = drive.Fs();
    store::ReaderState state;
    state.Reset(store::kDefaultMaxFiles);
    store::PackageConfigReaders readers(fs, state);
    readers.ReadPanelCfg("c:\\pkg\\panel.cfg");
    readers.ReadSoundCfg("c:\\pkg\\sound.cfg");
    readers.ReadAircraftCfg("c:\\pkg\\aircraft.cfg");
    for (const std::string& bitmap : state.gPanelBitmaps.Filled()) {
        if (!readers.IsPanelBitmap(bitmap)) {
            std::abort();
        }
    }
    const std::vector<std::string> sounds{"c:\\pkg\\sound.cfg", "c:\\pkg\\a.wav"};
    readers.IsWavInSoundCfg("a.wav", sounds);

    std::vector<std::string> lines;
    for (const platform::LineRecord& line : fs.ReadLines("c:\\pkg\\aircraft.cfg")) {
        lines.push_back(line.bytes);
    }
    for (const aircraftcfg::FltsimConfig& config : aircraftcfg::BuildFltsimConfigTable(lines)) {
        static_cast<void>(aircraftcfg::ConfigListItem(config));
        const std::vector<std::string> reduced = aircraftcfg::ReduceToConfig(lines, config.section);
        // No other configuration is left: what remains is under the first number. (A later
        // section of another kind that holds an empty title= line may hide even that one from
        // the table, which reads such a section as part of the one before it.)
        const auto table = aircraftcfg::BuildFltsimConfigTable(reduced);
        if (std::any_of(table.begin(), table.end(),
                        [](const auto& kept) { return kept.section != "fltsim.0"; })) {
            std::abort();
        }
    }
    static_cast<void>(aircraftcfg::JoinCfgLines(aircraftcfg::WithDefaultFolderKeys(lines)));

    // The information editor: Apply with every box as Load filled it reads back the same.
    const std::vector<std::string> prepared =
        aircraftcfg::PreparedCfgLines(fs.ReadLines("c:\\pkg\\aircraft.cfg"));
    const aircraftcfg::InformationValues loaded = aircraftcfg::ReadInformationValues(prepared);
    std::array<std::string, aircraftcfg::kInformationKeyCount> block;
    for (std::size_t key = 0; key < block.size(); ++key) {
        block[key] = loaded.values[key].value_or("");
    }
    const aircraftcfg::InformationValues applied =
        aircraftcfg::ReadInformationValues(aircraftcfg::RewriteInformationLines(prepared, block));
    for (std::size_t key = 0; key < block.size(); ++key) {
        if (!block[key].empty() && applied.values[key] != loaded.values[key]) {
            std::abort();
        }
    }

    DecliningPrompter prompter;
    aircraftcfg::RewriteAliasLines(fs, prompter, "other_plane", "c:\\pkg\\panel.cfg");
    return 0;
}

} // namespace fuzzing
