// Emptying a Staging tree of 1,000 and of 20,000 files in 60 directories, against removing
// the same tree the plain way (std::filesystem::remove_all of each entry below the root).

#include "benchmarks/PackageFolders.h"
#include "benchmarks/StillPump.h"
#include "benchmarks/StowholdView.h"
#include "store/PackageStore.h"
#include "tests/support/NeutralServices.h"
#include "tests/support/TempDrive.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// fileCount files of a few hundred bytes in the folders of a generated package at root.
void WriteTree(const std::filesystem::path& root, int fileCount) {
    const std::vector<std::filesystem::path> directories = benchmarks::MakePackageFolders(root);
    for (int i = 0; i < fileCount; ++i) {
        // Files go round the folders by index, so with 60 folders File_0 and File_60 share one.
        // Sizes run from 100 to 499 bytes: File_450 gets 100 + 450 % 400 = 150.
        std::ofstream(directories[static_cast<std::size_t>(i) % directories.size()] /
                          ("File_" + std::to_string(i) + ".bmp"),
                      std::ios::binary)
            << std::string(100 + i % 400, 'x');
    }
}

void RemovePlainly(const std::filesystem::path& root) {
    // Only the entries below root go. Root itself stays, to match the other side, whose staging
    // directory is still there to be tested for emptiness.
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        std::filesystem::remove_all(entry.path());
    }
}

double Seconds(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_EmptyDirTreeAgainstPlainRemoval(benchmark::State& state) {
    const int fileCount = static_cast<int>(state.range(0));
    testsupport::TempDrive drive;
    testsupport::RefusingPrompter prompter;
    benchmarks::StowholdView mainWindow;
    testsupport::NoPackageDisplay display;
    testsupport::NothingCompressed compression;
    testsupport::EveryPictureAccepted pictures;
    testsupport::NoConfigReduction reduction;
    benchmarks::StillPump pump;
    store::PackageStore packages(
        {drive.Fs(), prompter, mainWindow, display, compression, pictures, reduction, pump});
    packages.State().gMaxFiles = fileCount;
    const std::filesystem::path staging = drive.HostPath("c:\\staging");
    const std::filesystem::path plainRoot = drive.Root() / "plain";
    // Both are sums of seconds over the rounds; they are divided by the round count only after the
    // loop.
    double removal = 0;
    double plain = 0;
    for (auto _ : state) {
        // Writing the trees takes no part in the benchmark's own time. That time still covers both
        // removals and the emptiness test together, so the two are also clocked apart with
        // Seconds.
        state.PauseTiming();
        WriteTree(staging, fileCount);
        WriteTree(plainRoot, fileCount);
        state.ResumeTiming();
        removal += Seconds([&] {
            if (!packages.Removal().EmptyDirTree("c:\\staging\\")) {
                state.SkipWithError("the removal failed");
            }
        });
        plain += Seconds([&] { RemovePlainly(plainRoot); });
        if (!std::filesystem::is_empty(staging)) {
            state.SkipWithError("the removal left entries");
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["files"] = fileCount;
    // Seconds summed over the rounds become milliseconds per round: 0.5 s over 5 rounds gives 0.5
    // / 5 * 1e3 = 100.
    state.counters["removal_ms"] = removal / runs * 1e3;
    state.counters["plain_ms"] = plain / runs * 1e3;
    // The round count cancels out here, so the sums are divided directly; below 1 the store's
    // removal was the faster one.
    state.counters["removal_per_plain"] = removal / plain;
}

} // namespace

// Each Arg arrives as state.range(0). The round count is fixed because each round writes two whole
// trees first.
BENCHMARK(BM_EmptyDirTreeAgainstPlainRemoval)
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

BENCHMARK_MAIN();
