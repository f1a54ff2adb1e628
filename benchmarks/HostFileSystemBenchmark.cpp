// The file-system layer under the walks the program makes on every view: a recursive listing
// of a package of 5,000 files in 60 directories that reads each file's length, by the listed
// spelling and by the lower-cased full path the store passes; and 3,000 lookups by lower-cased
// name in one directory.

#include "platform/Case.h"
#include "platform/FileSystem.h"
#include "tests/support/TempDrive.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Builds one temporary drive on first use and times three benchmarks against its file system.
// Drive() is called ahead of the timed loops, so the cost of making the files stays out of the
// results. Two benchmarks run the same recursive walk and differ only in how the paths are
// spelled, so the gap between them is the price of lower-casing plus that of finding a file under
// a spelling other than the one on disk.
constexpr int kTopDirectories = 6;
constexpr int kSubDirectories = 9; // 6 + 6 * 9 = 60 directories
constexpr int kPackageFiles = 5000;
constexpr int kGaugeFiles = 3000;
constexpr const char* kPackageDir = "c:\\Stowhold\\Packages\\Big Package";
constexpr const char* kGaugeDir = "c:\\Stowhold\\Simulator\\Gauges";

const char* const kTopNames[kTopDirectories] = {"Aircraft", "Effects", "Gauges",
                                                "Scenery",  "Sound",   "Texture"};

// The format must hold exactly one int conversion; text beyond 63 characters would be cut off.
std::string Numbered(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// One drive for all benchmarks: building it takes longer than any of them.
testsupport::TempDrive& Drive() {
    static testsupport::TempDrive* drive = [] {
        auto* made = new testsupport::TempDrive;
        std::vector<std::string> dirs;
        for (int top = 0; top < kTopDirectories; ++top) {
            const std::string topDir = std::string(kPackageDir) + "\\" + kTopNames[top];
            dirs.push_back(topDir);
            for (int sub = 0; sub < kSubDirectories; ++sub) {
                dirs.push_back(topDir + Numbered("\\Part_%02d", sub));
            }
        }
        for (const std::string& dir : dirs) {
            made->MakeDir(dir);
        }
        for (int file = 0; file < kPackageFiles; ++file) {
            // Files are dealt out in turn: file 61 goes to dirs[1], which is Aircraft\Part_00. The
            // first 20 directories end up with 84 files and the other 40 with 83.
            const std::string& dir = dirs[static_cast<std::size_t>(file) % dirs.size()];
            // Lengths run from 0 to 96 bytes and then start again, so file 97 is empty and file
            // 100 has 3 bytes.
            made->WriteFile(dir + Numbered("\\Item_%04d.BMP", file),
                            std::string(static_cast<std::size_t>(file % 97), 'x'));
        }
        for (int file = 0; file < kGaugeFiles; ++file) {
            made->WriteFile(std::string(kGaugeDir) + Numbered("\\Gauge_%04d.GAU", file), "g");
        }
        return made;
    }();
    return *drive;
}

// Recursion goes on with the listed spelling of each name; only the path handed to FileLength is
// lower-cased, and that conversion is part of the measured time.
std::uint64_t WalkWithLengths(platform::FileSystem& fs, const std::string& dir, bool lowerCased) {
    std::uint64_t total = 0;
    for (const platform::DirEntry& entry : fs.ListDirectory(dir, true)) {
        const std::string path = dir + "\\" + entry.name;
        if (entry.isDirectory) {
            total += WalkWithLengths(fs, path, lowerCased);
        } else {
            total += fs.FileLength(lowerCased ? platform::LowerCase(path) : path);
        }
    }
    return total;
}

void BM_WalkWithLengthsByListedSpelling(benchmark::State& state) {
    platform::FileSystem& fs = Drive().Fs();
    for (auto _ : state) {
        benchmark::DoNotOptimize(WalkWithLengths(fs, kPackageDir, false));
    }
}
BENCHMARK(BM_WalkWithLengthsByListedSpelling)->Unit(benchmark::kMillisecond);

void BM_WalkWithLengthsByLowerCasedPath(benchmark::State& state) {
    platform::FileSystem& fs = Drive().Fs();
    for (auto _ : state) {
        benchmark::DoNotOptimize(WalkWithLengths(fs, platform::LowerCase(kPackageDir), true));
    }
}
BENCHMARK(BM_WalkWithLengthsByLowerCasedPath)->Unit(benchmark::kMillisecond);

void BM_IsFileByLowerCasedNameInOneDirectory(benchmark::State& state) {
    platform::FileSystem& fs = Drive().Fs();
    std::vector<std::string> paths;
    // The paths are lower-cased before the timed loop, so the loop measures the lookups alone.
    for (int file = 0; file < kGaugeFiles; ++file) {
        paths.push_back(
            platform::LowerCase(std::string(kGaugeDir) + Numbered("\\Gauge_%04d.GAU", file)));
    }
    for (auto _ : state) {
        int found = 0;
        for (const std::string& path : paths) {
            found += fs.IsFile(path) ? 1 : 0;
        }
        // A missed lookup would make the time meaningless, so a count below 3,000 marks the run as
        // failed.
        if (found != kGaugeFiles) {
            state.SkipWithError("a gauge was not found");
        }
    }
}
BENCHMARK(BM_IsFileByLowerCasedNameInOneDirectory)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
