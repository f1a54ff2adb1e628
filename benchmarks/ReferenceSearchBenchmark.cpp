// The searches of one uninstall (aircraft using the package's panel or sound through an
// alias, and which of its 50 gauges no installed panel uses) on a generated simulator of 300
// aircraft folders (90,000 files, 400 panel.cfg files) and 2,000 gauges; against a plain
// readdir + fstatat walk of the aircraft tree that reads every panel.cfg in it.

#include "benchmarks/TransferWorld.h"
#include "platform/FileSystem.h"
#include "store/PackageStore.h"
#include "store/PathHelpers.h"
#include "tests/support/NeutralServices.h"
#include "tests/support/TempDrive.h"
#include "transfers/GaugeNames.h"
#include "transfers/PackageTransfers.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Generates a simulator tree once and runs two measurements over it: the searches that decide an
// uninstall, and a bare walk that reads the same panels. The tree is built so that the right
// answer is known beforehand: panels name only gauges below number 1500, and half of the package's
// 50 gauges lie above that. The first benchmark can therefore check its own decision, and a search
// that is fast but wrong fails. Both share the one Simulator, which is made before their timed
// loops.
constexpr int kAircraft = 300;
constexpr int kFilesPerAircraft = 300;
constexpr int kAircraftWithSecondPanel = 100;
constexpr int kGauges = 2000;
constexpr int kUsedGauges = 1500; // the panels name only the first ones
constexpr int kGaugeLinesPerPanel = 80;
constexpr int kPackageGauges = 50;
constexpr const char* kAircraftDir = "c:\\msfs\\aircraft\\";

// Numbers are padded to four digits, so 20 gives g0020. Panels, gauge folder and package all build
// their gauge names here, which is what makes them match.
std::string Numbered(const char* prefix, int n, const char* suffix) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%04d%s", prefix, n, suffix);
    return name;
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Writes 80 gauge lines such as gauge0003=g0712!Needle, 10,20, with numbers drawn from 0 to 1499;
// a gauge may come up twice. The generator is passed by reference, so each panel continues the
// sequence instead of repeating the last one.
std::string PanelCfg(std::mt19937& random) {
    std::uniform_int_distribution<int> gauge(0, kUsedGauges - 1);
    std::string text = "[Window Titles]\r\nWindow00=Main Panel\r\n\r\n[Window00]\r\n"
                       "file=panel.bmp\r\nsize_mm=1024\r\n";
    for (int line = 0; line < kGaugeLinesPerPanel; ++line) {
        text += Numbered("gauge", line, "=") + Numbered("g", gauge(random), "!Needle, 10,20\r\n");
    }
    return text;
}

// The generated simulator and one session's store and transfers over it.
struct Simulator : benchmarks::TransferWorld {
    Simulator() {
        // The fixed seed makes the panels the same at every run with the same standard library, so
        // results can be compared.
        std::mt19937 random(1);
        for (int a = 0; a < kAircraft; ++a) {
            const std::filesystem::path dir = drive.HostPath(Numbered(kAircraftDir, a, ""));
            int files = 0;
            Write(dir / "aircraft.cfg", "[fltsim.0]\r\ntitle=Generated\r\n"), ++files;
            Write(dir / "panel" / "panel.cfg", PanelCfg(random)), ++files;
            if (a < kAircraftWithSecondPanel) {
                Write(dir / "panel.alt" / "panel.cfg", PanelCfg(random)), ++files;
            }
            Write(dir / "sound" / "sound.cfg", "[fltsim]\r\n"), ++files;
            Write(dir / "model" / "generated.mdl", "mdl"), ++files;
            // Textures fill the folder up to 300 files whatever came before: 295 for an aircraft
            // with a second panel, 296 for the others.
            for (int t = 0; files < kFilesPerAircraft; ++t, ++files) {
                Write(dir / "texture" / Numbered("t", t, ".bmp"), "bmp");
            }
        }
        for (int g = 0; g < kGauges; ++g) {
            Write(drive.HostPath(Numbered("c:\\msfs\\gauges\\g", g, ".gau")), "gau");
        }
        store::Locations& locations = packages.GetLocations();
        locations.gStagingDir = "c:\\staging\\";
        locations.gStowholdDir = "c:\\stowhold\\";
        locations.gMSFSDir = "c:\\msfs\\";
        // Half of the package's gauges are named by installed panels, half are not.
        store::SlotList& gauges = packages.Package().gComponentFiles[store::kGauges];
        gauges.Reset(packages.State().gMaxFiles);
        for (int i = 0; i < kPackageGauges; ++i) {
            // Even i gives 0, 40, 80 up to 960, numbers the panels draw from; odd i gives 1510,
            // 1530 up to 1990, which they cannot name. With 32,000 draws over 1,500 gauges, about
            // 21 for each, it is practically certain that the 25 low ones are all named.
            const int g = i % 2 == 0 ? i * 20 : kUsedGauges + i * 10;
            // Slots are filled from 1, so i = 0 goes into slot 1.
            gauges.Set(i + 1, Numbered("c:\\stowhold\\jets\\pkg\\gauges\\g", g, ".gau"));
        }
    }
};

Simulator& TheSimulator() {
    static Simulator simulator;
    return simulator;
}

void BM_UninstallDecision(benchmark::State& state) {
    Simulator& sim = TheSimulator();
    sim.mainForm.prbProgress.SetVisible(true); // the uninstall draws it for its gauges
    transfers::ReferenceSearch& references = sim.transfers.References();
    int unused = 0;
    bool aliasUsed = false;
    for (auto _ : state) {
        // The count starts afresh each round, so the check after the loop sees the last round's
        // number and not a sum.
        unused = 0;
        // The batch lives for one round and spans the alias searches and every gauge search in it.
        // It is given both file names those searches ask for, so a search for another file would
        // need its name added here.
        transfers::ReferenceSearch::Batch batch(references, {"panel.cfg", "sound.cfg"});
        // The sound search runs only when the panel search finds no user. The generated cfg files
        // hold no alias, so both run in each round and the result must be false.
        aliasUsed = references.FindAliasUsers(kAircraftDir, "panel", "pkg") ||
                    references.FindAliasUsers(kAircraftDir, "sound", "pkg");
        for (const std::string& gauge :
             sim.packages.Package().gComponentFiles[store::kGauges].Filled()) {
            const std::string name = store::GetLastPathPart(gauge, false);
            const transfers::ReferenceResult used = references.FindReferences(
                kAircraftDir, "panel.cfg", transfers::GaugeKey(name), false, true);
            // Not being found counts only if the search was complete: a search cut short proves
            // nothing, and the gauge is then treated as used. Stock gauges are left out as well.
            if (!used.found && used.complete && !transfers::IsStockGauge(name)) {
                ++unused;
            }
        }
    }
    // The expected answer is no alias user and 25 gauges that no panel names; anything else marks
    // the run as failed.
    if (aliasUsed || unused != kPackageGauges / 2) {
        state.SkipWithError("wrong decision");
    }
    state.counters["unused"] = unused;
}
BENCHMARK(BM_UninstallDecision)->Unit(benchmark::kMillisecond);

// The plain way: readdir, fstatat of every entry, read() of every panel.cfg.
std::size_t PlainWalkReadingPanels(const std::string& dir, std::string& buffer) {
    DIR* listing = opendir(dir.c_str());
    if (listing == nullptr) {
        return 0;
    }
    std::size_t bytes = 0;
    // Subdirectories are noted first and walked after this directory is closed, so only one
    // directory is open at a time however deep the tree goes.
    std::vector<std::string> subdirectories;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        struct stat status {};
        if (fstatat(dirfd(listing), name.c_str(), &status, 0) != 0) {
            continue;
        }
        if (S_ISDIR(status.st_mode)) {
            subdirectories.push_back(dir + "/" + name);
        } else if (strcasecmp(name.c_str(), "panel.cfg") == 0) {
            const int fd = openat(dirfd(listing), name.c_str(), O_RDONLY | O_CLOEXEC);
            // The one buffer is shared by the whole walk and keeps its capacity, so reading 400
            // panels does not mean 400 allocations.
            buffer.resize(static_cast<std::size_t>(status.st_size));
            bytes += static_cast<std::size_t>(read(fd, buffer.data(), buffer.size()));
            close(fd);
        }
    }
    closedir(listing);
    for (const std::string& subdirectory : subdirectories) {
        bytes += PlainWalkReadingPanels(subdirectory, buffer);
    }
    return bytes;
}

void BM_PlainWalkAndReadOfAllPanels(benchmark::State& state) {
    Simulator& sim = TheSimulator();
    // The walk starts at the aircraft folder, so the 2,000 gauge files are not part of it.
    const std::string root = sim.drive.HostPath(kAircraftDir).string();
    std::string buffer;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Assigned, not added, so the counter shows the bytes of a single walk.
        bytes = PlainWalkReadingPanels(root, buffer);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PlainWalkAndReadOfAllPanels)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
