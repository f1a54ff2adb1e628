#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzzing {

// Each entry takes one input and ends the process (abort) on a broken rule; the sanitizers
// catch the rest. The libFuzzer targets and the corpus replay call the same entries.

// The input as an archive: a test run, two extractions into Staging (the second meeting
// every file of the first) and a restore in place. Nothing may land outside the target, no
// link may be made and no temporary file may be left.
int UnzipEntry(const std::uint8_t* data, std::size_t size);

// The input as panel.cfg, sound.cfg and aircraft.cfg: read by the package readers, turned
// into the configuration table, reduced to each configuration, given bare folder keys,
// rewritten with a new alias, and loaded and applied unchanged by the information editor.
int ConfigEntry(const std::uint8_t* data, std::size_t size);

// The input as sx.ini: read, saved, and the save read back and saved again; the two saves
// must be the same.
int SettingsEntry(const std::uint8_t* data, std::size_t size);

} // namespace fuzzing
