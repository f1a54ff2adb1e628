// Loading a stored package of 5,000 and of 80,000 files in 60 directories, with the listing
// cache warm and cold (a new file system object, as in a fresh process), against the plain
// recursive walk of the same tree that reads every file's size (readdir and fstatat).

#include "benchmarks/PackageFolders.h"
#include "benchmarks/StillPump.h"
#include "benchmarks/StowholdView.h"
#include "platform/DriveMap.h"
#include "platform/FileError.h"
#include "platform/HostFileSystem.h"
#include "store/PackageStore.h"
#include "tests/support/NeutralServices.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>

namespace {

// Generates a package tree once for each file count, then times loading it through the store and
// walking it with bare system calls. Package() keeps the generated trees until the program ends,
// so both benchmarks read the same files. The load benchmark keeps its own clock around
// LoadPackage and then runs the plain walk itself, so its ratio does not depend on the other
// benchmark having run.
constexpr const char* kPackageDir = "c:\\stowhold\\jets\\generated\\";

// Keeps only a count for each kind and drops the item texts, so that a count asked for after
// adding items is right without a real list control. The kind is used as an index unchecked and
// must lie between 0 and kComponentKindCount - 1.
class QuietDisplay : public testsupport::NoPackageDisplay {
public:
    void ClearComponentList(int kind) override { counts_[kind] = 0; }
    void AddComponentListItem(int kind, const std::string&) override { ++counts_[kind]; }
    int ComponentListCount(int kind) override { return counts_[kind]; }

private:
    int counts_[store::kComponentKindCount] = {};
};

// A package of kFiles files with unique names of every kind, in 60 directories below its
// own (12 component folders with 4 sub-folders each).
class GeneratedPackage {
public:
    explicit GeneratedPackage(int fileCount) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "stowhold-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real directory name
        // afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary directory");
        }
        root_ = pattern;
        drives_.Map('C', root_);
        // These folders are in mixed case on the host while kPackageDir is all lower case, so the
        // load relies on names being matched without regard to case.
        const std::filesystem::path package = root_ / "Stowhold" / "Jets" / "Generated";
        // The folders must exist before the files are written, because Write does not create
        // parent directories.
        const std::vector<std::filesystem::path> directories =
            benchmarks::MakePackageFolders(package);
        const char* extensions[] = {"bmp", "BMP", "txt", "wav", "gau", "mdl", "Air", "jpg",
                                    "r8",  "dll", "xyz", "htm", "cab", "gif", "dat", "xaf"};
        std::string panelCfg = "[Window00]\r\n";
        // The three cfg files written after the loop count towards fileCount, so 5,000 gives 4,997
        // numbered files here.
        for (int i = 0; i < fileCount - 3; ++i) {
            const std::string name =
                "File_" + std::to_string(i) + "." + extensions[i % std::size(extensions)];
            // 32 is a multiple of the 16 extensions, so the files named in the panel are always
            // .bmp ones: File_0.bmp, File_32.bmp and so on, 157 lines for a package of 5,000.
            if (i % 32 == 0) {
                panelCfg += "file=" + name + "\r\n";
            }
            // Extension and directory cycle separately, by 16 and by 60: number 17 becomes
            // File_17.BMP in Gauges/Part2. Sizes run from 100 to 999 bytes.
            Write(directories[static_cast<std::size_t>(i) % directories.size()] / name,
                  std::string(100 + i % 900, 'x'));
        }
        Write(package / "Aircraft.cfg", "[fltsim.0]\r\ntitle=Generated\r\n");
        Write(package / "Panel" / "Panel.cfg", panelCfg);
        // The sound is named in lower case and without its extension; the file it matches is
        // File_3.wav, which lies in Panel/Part3.
        Write(package / "Sound" / "Sound.cfg", "[ENGINE]\r\nfilename=file_3\r\n");
    }
    ~GeneratedPackage() {
        // The error_code form keeps a failed removal from throwing out of the destructor, which
        // would end the program.
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

    const platform::DriveMap& Drives() const { return drives_; }
    std::string HostPackageDir() const {
        return (root_ / "Stowhold" / "Jets" / "Generated").string();
    }

private:
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::filesystem::path root_;
    platform::DriveMap drives_;
};

// The map entry starts as a null pointer and is filled at the first request for that count. If
// generating the tree throws, the entry stays null and the next call tries again.
GeneratedPackage& Package(int fileCount) {
    static std::map<int, std::unique_ptr<GeneratedPackage>> packages;
    auto& package = packages[fileCount];
    if (!package) {
        package = std::make_unique<GeneratedPackage>(fileCount);
    }
    return *package;
}

// Every file below the host directory with its size, as a plain recursive walk takes it.
std::uint64_t PlainWalk(const std::string& dir, int& files) {
    std::uint64_t bytes = 0;
    DIR* handle = opendir(dir.c_str());
    // A directory that cannot be opened adds nothing to the sum.
    if (handle == nullptr) {
        return 0;
    }
    while (const dirent* entry = readdir(handle)) {
        const std::string_view name = entry->d_name;
        // Following these two entries would make the recursion run in circles.
        if (name == "." || name == "..") {
            continue;
        }
        struct stat status {};
        // Links are not followed: one would count with its own size, and a link to a directory
        // cannot lead the walk astray.
        if (fstatat(dirfd(handle), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        if (S_ISDIR(status.st_mode)) {
            // The handle stays open during the recursion, so the walk holds one open directory for
            // each level it is down. The file count goes through the same reference at every
            // level, so the caller has to zero it first.
            bytes += PlainWalk(dir + "/" + entry->d_name, files);
        } else {
            bytes += static_cast<std::uint64_t>(status.st_size);
            ++files;
        }
    }
    closedir(handle);
    return bytes;
}

// Takes the fastest of five walks, which leaves out runs slowed by a cold disk cache or by other
// work on the machine.
double SecondsOfPlainWalk(int fileCount) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        int files = 0;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PlainWalk(Package(fileCount).HostPackageDir(), files));
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void BM_PlainWalkWithSizes(benchmark::State& state) {
    const int fileCount = static_cast<int>(state.range(0));
    const std::string dir = Package(fileCount).HostPackageDir();
    int files = 0;
    for (auto _ : state) {
        files = 0;
        benchmark::DoNotOptimize(PlainWalk(dir, files));
    }
    state.counters["files"] = files;
}

// range(0): the package's files; range(1): 1 for a cold listing cache at every load.
void BM_LoadPackageStowholdView(benchmark::State& state) {
    const int fileCount = static_cast<int>(state.range(0));
    const bool cold = state.range(1) != 0;
    GeneratedPackage& package = Package(fileCount);
    // In the warm case this one object serves the whole run, so its first load fills the listing
    // cache and is part of the average.
    auto fileSystem = std::make_unique<platform::HostFileSystem>(package.Drives());
    QuietDisplay display;
    testsupport::RefusingPrompter prompter;
    benchmarks::StowholdView mainWindow;
    testsupport::NothingCompressed compression;
    testsupport::EveryPictureAccepted pictures;
    testsupport::NoConfigReduction reduction;
    benchmarks::StillPump pump;
    double seconds = 0;
    std::size_t loaded = 0;
    for (auto _ : state) {
        // Replacing the file system here is sound because the previous round's store, which was
        // given a reference to it, was destroyed when that round ended.
        if (cold) {
            fileSystem = std::make_unique<platform::HostFileSystem>(package.Drives());
        }
        // The store is new in every round, warm or cold, so between warm rounds only the file
        // system can carry listings over.
        store::PackageStore packageStore(
            {*fileSystem, prompter, mainWindow, display, compression, pictures, reduction, pump});
        packageStore.GetLocations().gStagingDir = "c:\\staging\\";
        packageStore.GetLocations().gStowholdDir = "c:\\stowhold\\";
        packageStore.State().gMaxFiles = fileCount;
        // This clock covers LoadPackage alone, while the time the library reports also takes in
        // making the store and, when cold, the file system.
        const auto start = std::chrono::steady_clock::now();
        packageStore.LoadPackage(kPackageDir, false);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The files counter shows what the store really listed, whereas the time per file below is
        // divided by the count asked for.
        loaded = packageStore.State().packageFileList.gPackageFiles.Filled().size();
    }
    const double perLoad = seconds / static_cast<double>(state.iterations());
    const double listing = SecondsOfPlainWalk(fileCount);
    state.counters["files"] = static_cast<double>(loaded);
    state.counters["load_ms"] = perLoad * 1e3;
    state.counters["plain_walk_ms"] = listing * 1e3;
    state.counters["load_per_plain_walk"] = perLoad / listing;
    state.counters["load_us_per_file"] = perLoad / static_cast<double>(fileCount) * 1e6;
}

} // namespace

BENCHMARK(BM_PlainWalkWithSizes)->Arg(5000)->Arg(80000)->Unit(benchmark::kMillisecond);
// The product gives four runs: 5,000 and 80,000 files, each with a warm (0) and a cold (1) cache.
BENCHMARK(BM_LoadPackageStowholdView)
    ->ArgsProduct({{5000, 80000}, {0, 1}})
    ->ArgNames({"files", "cold"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
