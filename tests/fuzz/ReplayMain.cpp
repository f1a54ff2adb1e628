/*
 * Replays a stored corpus without the fuzzer, handing each file's bytes to the entry named on the
 * command line.
 */
#include "tests/fuzz/FuzzEntries.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

// Feeds every file of a corpus directory to one entry: "replay <entry> <directory>". An entry
// that finds a broken rule aborts; the test then fails.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: replay unzip|configs|settings <corpus directory>\n";
        return 2;
    }
    int (*entry)(const std::uint8_t*, std::size_t) = nullptr;
    if (std::strcmp(argv[1], "unzip") == 0) {
        entry = fuzzing::UnzipEntry;
    } else if (std::strcmp(argv[1], "configs") == 0) {
        entry = fuzzing::ConfigEntry;
    } else if (std::strcmp(argv[1], "settings") == 0) {
        entry = fuzzing::SettingsEntry;
    } else {
        std::cerr << "unknown entry " << argv[1] << "\n";
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(argv[2])) {
        files.push_back(file.path());
    }
    // Directory iteration has no fixed order; sorting makes each replay take the files in the same
    // one.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        // Flushed before the entry runs, because an abort would lose buffered output. The last
        // name printed is then the input that broke a rule.
        std::cout << file.filename().string() << "\n" << std::flush;
        entry(bytes.data(), bytes.size());
    }
    std::cout << files.size() << " inputs replayed\n";
    // An empty corpus counts as a failure, so a wrong directory can't pass as a success.
    return files.empty() ? 1 : 0;
}
