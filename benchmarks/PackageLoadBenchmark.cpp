// Loading a stored package of 5,000 files in 60 directories, against one recursive listing
// of the same tree that reads every file's size, both through the host file system.

#include "platform/DriveMap.h"
#include "platform/FileError.h"
#include "platform/HostFileSystem.h"
#include "store/PackageStore.h"
#include "tests/support/NeutralServices.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

constexpr int kFiles = 5000;
constexpr const char* kPackageDir = "c:\\stowhold\\jets\\generated\\";

class QuietDisplay : public store::PackageDisplay {
public:
    void ClearComponentList(int kind) override { counts_[kind] = 0; }
    void AddComponentListItem(int kind, const std::string&) override { ++counts_[kind]; }
    int ComponentListCount(int kind) override { return counts_[kind]; }
    void SetComponentTabEnabled(int, bool) override {}
    void ShowImageBoxPicture(const ui::Picture&) override {}
    void ShowPlaceholderPicture() override {}
    void SetImageBoxToolTip(const std::string&) override {}
    void SetPictureButtonEnabled(store::PictureButton, bool) override {}
    void SetLabelCaption(store::PackageLabel, const std::string&) override {}
    void SetWindowCaption(const std::string&) override {}
    void SetToolbarButtonEnabled(const std::string&, bool) override {}

private:
    int counts_[store::kComponentKindCount] = {};
};

// A load of a generated package asks nothing.
class StowholdView : public store::MainWindowLink {
public:
    bool StagingViewShown() override { return false; }
    std::vector<std::string> CategoryListEntries() override { return {"jets"}; }
    void EndProgram() override { throw std::logic_error("the program ended"); }
};

// A package of kFiles files with unique names of every kind, in 60 directories below its
// own (12 component folders with 4 sub-folders each).
class GeneratedPackage {
public:
    GeneratedPackage() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "stowhold-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary directory");
        }
        root_ = pattern;
        drives_.Map('C', root_);
        const std::filesystem::path package = root_ / "Stowhold" / "Jets" / "Generated";
        const char* folders[] = {"Panel",  "Texture", "Sound",   "Gauges", "Model", "Documentation",
                                 "Images", "Effects", "Modules", "Misc",   "Extra", "Checklists"};
        std::vector<std::filesystem::path> directories;
        for (const char* folder : folders) {
            directories.push_back(package / folder);
            for (int sub = 1; sub <= 4; ++sub) {
                directories.push_back(package / folder / ("Part" + std::to_string(sub)));
            }
        }
        for (const auto& directory : directories) {
            std::filesystem::create_directories(directory);
        }
        const char* extensions[] = {"bmp", "BMP", "txt", "wav", "gau", "mdl", "Air", "jpg",
                                    "r8",  "dll", "xyz", "htm", "cab", "gif", "dat", "xaf"};
        std::string panelCfg = "[Window00]\r\n";
        for (int i = 0; i < kFiles - 3; ++i) {
            const std::string name =
                "File_" + std::to_string(i) + "." + extensions[i % std::size(extensions)];
            if (i % 32 == 0) {
                panelCfg += "file=" + name + "\r\n";
            }
            Write(directories[static_cast<std::size_t>(i) % directories.size()] / name,
                  std::string(100 + i % 900, 'x'));
        }
        Write(package / "Aircraft.cfg", "[fltsim.0]\r\ntitle=Generated\r\n");
        Write(package / "Panel" / "Panel.cfg", panelCfg);
        Write(package / "Sound" / "Sound.cfg", "[ENGINE]\r\nfilename=file_3\r\n");
    }
    ~GeneratedPackage() {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

    platform::FileSystem& Fs() { return fileSystem_; }

private:
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::filesystem::path root_;
    platform::DriveMap drives_;
    platform::HostFileSystem fileSystem_{drives_};
};

GeneratedPackage& Package() {
    static GeneratedPackage package;
    return package;
}

// Every file below dir with its size, as a plain recursive listing takes it.
std::uint64_t ListWithSizes(platform::FileSystem& fs, const std::string& dir, int& files) {
    std::uint64_t bytes = 0;
    for (const platform::DirEntry& entry : fs.ListDirectory(dir)) {
        if (entry.isDirectory) {
            bytes += ListWithSizes(fs, dir + entry.name + "\\", files);
        } else {
            bytes += fs.FileLength(dir + entry.name);
            ++files;
        }
    }
    return bytes;
}

double SecondsOfOneListing() {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        int files = 0;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ListWithSizes(Package().Fs(), kPackageDir, files));
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void BM_RecursiveListingWithSizes(benchmark::State& state) {
    int files = 0;
    for (auto _ : state) {
        files = 0;
        benchmark::DoNotOptimize(ListWithSizes(Package().Fs(), kPackageDir, files));
    }
    state.counters["files"] = files;
}

void BM_LoadPackageStowholdView(benchmark::State& state) {
    QuietDisplay display;
    testsupport::RefusingPrompter prompter;
    StowholdView mainWindow;
    testsupport::NothingCompressed compression;
    testsupport::EveryPictureAccepted pictures;
    testsupport::NoConfigReduction reduction;
    store::PackageStore packageStore(
        {Package().Fs(), prompter, mainWindow, display, compression, pictures, reduction});
    packageStore.GetLocations().gStagingDir = "c:\\staging\\";
    packageStore.GetLocations().gStowholdDir = "c:\\stowhold\\";

    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        packageStore.LoadPackage(kPackageDir, false);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double perLoad = seconds / static_cast<double>(state.iterations());
    const double listing = SecondsOfOneListing();
    state.counters["files"] =
        static_cast<double>(packageStore.State().packageFileList.gPackageFiles.Filled().size());
    state.counters["load_ms"] = perLoad * 1e3;
    state.counters["listing_ms"] = listing * 1e3;
    state.counters["load_per_listing"] = perLoad / listing;
}

} // namespace

BENCHMARK(BM_RecursiveListingWithSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPackageStowholdView)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
