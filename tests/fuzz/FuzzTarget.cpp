#include "tests/fuzz/FuzzEntries.h"

// One libFuzzer target; STOWHOLD_FUZZ_ENTRY names its entry.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzing::STOWHOLD_FUZZ_ENTRY(data, size);
}
