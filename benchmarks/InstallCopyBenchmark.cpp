// Installing a stored package of 1,000 to 20,000 files (its textures in one folder) into the
// simulator, against the plain copy of the same tree: readdir, one read and write a file, the
// modification time kept, and one sync of the file system at the end (what `cp -a` and
// `sync` do). With its textures stored compressed the install restores each of them, and the
// plain copy unzips each texture's one member into place instead (what `unzip` does). The
// install also reports the longest stretch it kept the window from painting.

#include "benchmarks/GeneratedContent.h"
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
#include <zip.h>

namespace {

constexpr const char* kPackageDir = "c:\\stowhold\\jets\\pkg\\";

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void Write(const std::filesystem::path& path, std::size_t size) {
    Write(path, std::string(size, 'x'));
}

// A stored package: aircraft.cfg, a panel, a model, a sound folder and the rest textures,
// these compressed where asked.
struct Collection : benchmarks::TransferWorld {
    Collection(int files, bool compressed) {
        const std::filesystem::path package = drive.HostPath(kPackageDir);
        Write(package / "aircraft.cfg", 400);
        Write(package / "Panel" / "panel.cfg", 2000);
        Write(package / "Model" / "plane.mdl", 200000);
        Write(package / "Sound" / "sound.cfg", 300);
        for (int i = 0; i < files - 4; ++i) {
            const std::string name = "tex" + std::to_string(i) + ".bmp";
            Write(package / "Texture" / name,
                  benchmarks::BitmapLike(4000 + i % 5000, static_cast<std::uint32_t>(i + 1)));
            if (compressed && !archives.Files().ZipInPlace(kPackageDir + ("Texture\\" + name))) {
                throw std::runtime_error("cannot compress " + name);
            }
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

// The one member of a texture stored compressed, written to out.
void UnzipPlainly(const std::string& source, int out, std::vector<char>& buffer) {
    zip_t* archive = zip_open(source.c_str(), ZIP_RDONLY, nullptr);
    zip_file_t* member = archive != nullptr ? zip_fopen_index(archive, 0, 0) : nullptr;
    if (member == nullptr) {
        throw std::runtime_error("unzip " + source);
    }
    for (zip_int64_t n; (n = zip_fread(member, buffer.data(), buffer.size())) > 0;) {
        if (write(out, buffer.data(), static_cast<std::size_t>(n)) != n) {
            throw std::runtime_error("write from " + source);
        }
    }
    zip_fclose(member);
    zip_discard(archive);
}

void CopyPlainly(const std::string& from, const std::string& to, bool unzipTextures) {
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
            CopyPlainly(source, target, unzipTextures);
            continue;
        }
        const int out = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (unzipTextures && name.ends_with(".bmp")) {
            UnzipPlainly(source, out, buffer);
            close(out);
            continue;
        }
        const int in = open(source.c_str(), O_RDONLY | O_CLOEXEC);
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
    const bool compressed = state.range(1) != 0;
    Collection collection(files, compressed);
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
            CopyPlainly(plainSource, plainTarget, compressed);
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
    state.counters["compressed"] = compressed;
    state.counters["install_ms"] = install / runs * 1e3;
    state.counters["plain_ms"] = plain / runs * 1e3;
    state.counters["install_us_per_file"] = install / runs / files * 1e6;
    state.counters["install_per_plain"] = install / plain;
    // The longest time the window went without painting during an install.
    state.counters["repaint_gap_ms"] = collection.pump.LongestGapMs();
}

} // namespace

BENCHMARK(BM_InstallAgainstPlainCopy)
    ->ArgNames({"files", "compressed"})
    ->Args({1000, 0})
    ->Args({5000, 0})
    ->Args({20000, 0})
    ->Args({1000, 1})
    ->Args({5000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
