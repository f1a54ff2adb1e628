// Installing a stored package of 1,000 to 20,000 files (its textures in one folder) into the
// simulator, against the plain copy of the same tree: readdir, one read and write a file, the
// modification time kept, and one sync of the file system at the end (what `cp -a` and
// `sync` do). The install also reports the longest stretch it kept the window from painting.

#include "benchmarks/TransferWorld.h"
#include "store/PackageStore.h"
#include "tests/support/NeutralServices.h"
#include "tests/support/TempDrive.h"
#include "transfers/PackageTransfers.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kPackageDir = "c:\\stowhold\\jets\\pkg\\";

void Write(const std::filesystem::path& path, std::size_t size) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
}

// A stored package: aircraft.cfg, a panel, a model, a sound folder and the rest textures.
struct Collection : benchmarks::TransferWorld {
    explicit Collection(int files) {
        const std::filesystem::path package = drive.HostPath(kPackageDir);
        Write(package / "aircraft.cfg", 400);
        Write(package / "Panel" / "panel.cfg", 2000);
        Write(package / "Model" / "plane.mdl", 200000);
        Write(package / "Sound" / "sound.cfg", 300);
        for (int i = 0; i < files - 4; ++i) {
            Write(package / "Texture" / ("tex" + std::to_string(i) + ".bmp"), 4000 + i % 5000);
        }
        drive.MakeDir("c:\\msfs\\gauges");
        drive.MakeDir("c:\\msfs\\aircraft");
        store::Locations& locations = packages.GetLocations();
        locations.gStagingDir = "c:\\staging\\";
        locations.gStowholdDir = "c:\\stowhold\\";
        locations.gMSFSDir = "c:\\msfs\\";
        packages.State().gMaxFiles = 50000;
        packages.LoadPackage(kPackageDir, false);
    }
};

void CopyPlainly(const std::string& from, const std::string& to) {
    if (mkdir(to.c_str(), 0777) != 0) {
        throw std::runtime_error("mkdir " + to);
    }
    DIR* dir = opendir(from.c_str());
    std::vector<char> buffer(65536);
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        const std::string source = from + "/" + name;
        const std::string target = to + "/" + name;
        struct stat status {};
        fstatat(dirfd(dir), name.c_str(), &status, 0);
        if (S_ISDIR(status.st_mode)) {
            CopyPlainly(source, target);
            continue;
        }
        const int in = open(source.c_str(), O_RDONLY | O_CLOEXEC);
        const int out = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        for (ssize_t n; (n = read(in, buffer.data(), buffer.size())) > 0;) {
            if (write(out, buffer.data(), static_cast<std::size_t>(n)) != n) {
                throw std::runtime_error("write " + target);
            }
        }
        const struct timespec times[2] = {{0, UTIME_NOW}, status.st_mtim};
        futimens(out, times);
        close(in);
        close(out);
    }
    closedir(dir);
}

template <class Work> double Seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_InstallAgainstPlainCopy(benchmark::State& state) {
    const int files = static_cast<int>(state.range(0));
    Collection collection(files);
    const std::string plainSource = collection.drive.HostPath(kPackageDir).string();
    const std::string plainTarget = collection.drive.Root().string() + "/plain-copy";
    double install = 0;
    double plain = 0;
    for (auto _ : state) {
        std::string dest = "c:\\msfs\\aircraft\\pkg";
        install += Seconds([&] {
            collection.pump.CommandStarts();
            if (!collection.transfers.CopyPackage(dest)) {
                state.SkipWithError("the install failed");
            }
            collection.pump.CommandEnded();
        });
        plain += Seconds([&] {
            CopyPlainly(plainSource, plainTarget);
            const int fd = open(plainTarget.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            syncfs(fd);
            close(fd);
        });
        state.PauseTiming();
        std::filesystem::remove_all(collection.drive.HostPath("c:\\msfs\\aircraft\\pkg"));
        std::filesystem::remove_all(plainTarget);
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["files"] = files;
    state.counters["install_ms"] = install / runs * 1e3;
    state.counters["plain_ms"] = plain / runs * 1e3;
    state.counters["install_us_per_file"] = install / runs / files * 1e6;
    state.counters["install_per_plain"] = install / plain;
    // The longest time the window went without painting during an install.
    state.counters["repaint_gap_ms"] = collection.pump.LongestGapMs();
}

} // namespace

BENCHMARK(BM_InstallAgainstPlainCopy)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
