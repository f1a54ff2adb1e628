// Processing a downloaded archive into Staging (the whole command: extraction, its flush and
// the search for nested archives) against the plain extraction of the same archive in the same
// run: libzip straight to files (zip_fopen_index, write, the member's time set) and one sync
// of the file system at the end; `unzip -o -q` with the same sync is shown beside it. Each
// round runs ours and then the plain ones; the ratios are given as min, median and max of the
// rounds. Archives: 5,000 members of mixed content (~195 MB), and 1,000 against 16,000
// members in one folder.

#include "archives/ZipProcessing.h"
#include "benchmarks/ArchivesWorld.h"
#include "benchmarks/GeneratedContent.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace {

constexpr std::time_t kMemberTime = 1243857600; // 2009-06-01 12:00 UTC
constexpr const char* kArchiveDir = "c:\\downloads\\";

using benchmarks::BitmapLike;
using benchmarks::GaugeLike;
using benchmarks::Next;

// Sound and picture files that are packed already.
std::string RandomBytes(std::size_t bytes, std::uint32_t seed) {
    std::string out(bytes, '\0');
    for (char& c : out) {
        c = static_cast<char>(Next(seed));
    }
    return out;
}

// Configuration text.
std::string TextLike(std::size_t bytes, std::uint32_t seed) {
    static const char* const words[] = {
        "[fltsim.", "title=", "texture=", "panel=", "sound=", "gauge00=", "size_mm=", "\r\n"};
    std::string out;
    while (out.size() < bytes) {
        out += words[Next(seed) % std::size(words)];
        out += std::to_string(Next(seed) % 1000);
    }
    out.resize(bytes);
    return out;
}

struct Member {
    std::string name;
    std::string bytes;
};

// Writes the members as a deflated archive at host.
void WriteArchive(const std::filesystem::path& host, std::vector<Member>& members) {
    int error = 0;
    zip_t* archive = zip_open(host.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        throw std::runtime_error("cannot create " + host.string());
    }
    for (Member& member : members) {
        zip_source_t* source =
            zip_source_buffer(archive, member.bytes.data(), member.bytes.size(), 0);
        const zip_int64_t index =
            zip_file_add(archive, member.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            throw std::runtime_error("cannot add " + member.name);
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 6);
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kMemberTime, 0);
    }
    if (zip_close(archive) != 0) {
        throw std::runtime_error("cannot write " + host.string());
    }
    members.clear();
}

// A package as downloaded: textures in a few folders, panel, gauges, sounds, model and
// configuration files; total bytes about 195 MB.
std::vector<Member> MixedPackage(int count) {
    std::vector<Member> members;
    std::uint32_t seed = 11;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const std::uint32_t pick = Next(seed) % 20;
        if (pick < 12) {
            const std::size_t size = 8000 + Next(seed) % 84000;
            members.push_back({"Plane/texture." + std::to_string(i % 8) + "/t" + n + ".bmp",
                               BitmapLike(size, seed)});
        } else if (pick < 15) {
            const std::size_t size = 10000 + Next(seed) % 60000;
            members.push_back({"Plane/sound/s" + n + ".wav", RandomBytes(size, seed)});
        } else if (pick < 18) {
            members.push_back(
                {"Plane/panel/p" + n + ".cfg", TextLike(1000 + Next(seed) % 3000, seed)});
        } else {
            const std::size_t size = 5000 + Next(seed) % 50000;
            members.push_back({"Plane/gauges/g" + n + ".gau", GaugeLike(size, seed)});
        }
    }
    return members;
}

// Textures of 2 to 6 KB, all in one folder.
std::vector<Member> OneFolder(int count) {
    std::vector<Member> members;
    std::uint32_t seed = 5;
    for (int i = 0; i < count; ++i) {
        members.push_back(
            {"texture/t" + std::to_string(i) + ".bmp", BitmapLike(2000 + Next(seed) % 4000, seed)});
    }
    return members;
}

struct World : benchmarks::ArchivesWorld {
    World() {
        drive.MakeDir("c:\\stage");
        drive.MakeDir(kArchiveDir);
        store::Locations& locations = packages.GetLocations();
        locations.gStagingDir = "c:\\stage\\";
        locations.gStowholdDir = "c:\\stowhold\\";
        locations.gMSFSDir = "c:\\msfs\\";
        packages.State().gMaxFiles = 50000;
    }

    std::string lastZipDir;
    archives::ZipProcessing processing{prompter, bindings.Unzip(), packages, lastZipDir};
};

World& TheWorld() {
    static World world;
    return world;
}

// An archive made once in the world's downloads folder.
struct Archive {
    std::string path;     // Windows form
    std::string host;     // the archive's host path
    std::string stagingZ; // host path of its ZIP_ directory
    std::string plain;    // host path of the plain extraction's target
    int members = 0;
    std::uint64_t unpackedBytes = 0;
};

Archive MakeArchive(const std::string& name, std::vector<Member> members) {
    World& world = TheWorld();
    Archive archive;
    archive.members = static_cast<int>(members.size());
    for (const Member& member : members) {
        archive.unpackedBytes += member.bytes.size();
    }
    archive.path = kArchiveDir + name;
    archive.host = world.drive.HostPath(archive.path).string();
    archive.stagingZ = world.drive.HostPath("c:\\stage\\ZIP_" + name).string();
    archive.plain = (world.drive.Root() / ("plain-" + name)).string();
    WriteArchive(archive.host, members);
    return archive;
}

using Clock = std::chrono::steady_clock;

template <class Work> double Seconds(Work work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void SyncFileSystemOf(const std::string& dir) {
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || syncfs(fd) != 0) {
        throw std::runtime_error("cannot sync " + dir);
    }
    close(fd);
}

// The plain extraction: libzip's reading straight into files, then one sync.
void ExtractPlainly(const Archive& archive) {
    int error = 0;
    zip_t* zip = zip_open(archive.host.c_str(), ZIP_RDONLY, &error);
    if (zip == nullptr) {
        throw std::runtime_error("cannot open " + archive.host);
    }
    std::filesystem::create_directory(archive.plain);
    std::string madeDir;
    std::vector<char> buffer(65536);
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
        const std::string target = archive.plain + "/" + stat.name;
        const std::string dir = target.substr(0, target.rfind('/'));
        if (dir != madeDir) {
            std::filesystem::create_directories(dir);
            madeDir = dir;
        }
        zip_file_t* member = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (member == nullptr || fd < 0) {
            throw std::runtime_error("cannot extract " + target);
        }
        for (zip_int64_t n; (n = zip_fread(member, buffer.data(), buffer.size())) > 0;) {
            if (write(fd, buffer.data(), static_cast<std::size_t>(n)) != n) {
                throw std::runtime_error("cannot write " + target);
            }
        }
        const struct timespec times[2] = {{0, UTIME_OMIT}, {stat.mtime, 0}};
        futimens(fd, times);
        close(fd);
        zip_fclose(member);
    }
    zip_discard(zip);
    SyncFileSystemOf(archive.plain);
}

void UnzipPlainly(const Archive& archive) {
    const std::string command = "unzip -o -q '" + archive.host + "' -d '" + archive.plain + "'";
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("unzip failed");
    }
    SyncFileSystemOf(archive.plain);
}

// Ours: the Staging command, dialog answered with the archive.
double ProcessOurs(const Archive& archive) {
    World& world = TheWorld();
    world.prompter.chosen = archive.path;
    return Seconds([&] {
        if (!world.processing.ProcessZipIntoStaging()) {
            throw std::runtime_error("processing did not run");
        }
    });
}

void Clear(const Archive& archive) {
    std::filesystem::remove_all(archive.stagingZ);
    std::filesystem::remove_all(archive.plain);
    // What the removal left to write must not count in the next round.
    SyncFileSystemOf(TheWorld().drive.Root().string());
}

// min, median and max of the rounds, as counters name_min, name_med and name_max.
void Spread(benchmark::State& state, const std::string& name, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    state.counters[name + "_min"] = values.front();
    state.counters[name + "_med"] = values[values.size() / 2];
    state.counters[name + "_max"] = values.back();
}

void BM_MixedPackage(benchmark::State& state) {
    static const Archive archive = MakeArchive("Mixed.zip", MixedPackage(5000));
    std::vector<double> ours, plain, unzip, ratio, ratioUnzip;
    for (auto _ : state) {
        Clear(archive);
        const double oursSeconds = ProcessOurs(archive);
        state.SetIterationTime(oursSeconds);
        const double plainSeconds = Seconds([&] { ExtractPlainly(archive); });
        std::filesystem::remove_all(archive.plain);
        SyncFileSystemOf(TheWorld().drive.Root().string());
        const double unzipSeconds = Seconds([&] { UnzipPlainly(archive); });
        ours.push_back(oursSeconds);
        plain.push_back(plainSeconds);
        unzip.push_back(unzipSeconds);
        ratio.push_back(oursSeconds / plainSeconds);
        ratioUnzip.push_back(oursSeconds / unzipSeconds);
    }
    Clear(archive);
    state.counters["members"] = archive.members;
    state.counters["packed_MB"] =
        static_cast<double>(std::filesystem::file_size(archive.host)) / 1e6;
    state.counters["unpacked_MB"] = static_cast<double>(archive.unpackedBytes) / 1e6;
    Spread(state, "ours_s", ours);
    Spread(state, "libzip_s", plain);
    Spread(state, "unzip_s", unzip);
    Spread(state, "ratio", ratio);
    Spread(state, "ratio_unzip", ratioUnzip);
}

// Each round extracts 1,000 and then 16,000 members into one folder, ours and plain; growth
// is the time per member at 16,000 over that at 1,000 (1 is linear).
void BM_OneFolder(benchmark::State& state) {
    static const Archive small = MakeArchive("Folder1000.zip", OneFolder(1000));
    static const Archive large = MakeArchive("Folder16000.zip", OneFolder(16000));
    std::vector<double> ratioSmall, ratioLarge, growth, plainGrowth, oursLarge;
    for (auto _ : state) {
        Clear(small);
        Clear(large);
        const double oursSmall = ProcessOurs(small);
        const double plainSmall = Seconds([&] { ExtractPlainly(small); });
        const double oursBig = ProcessOurs(large);
        const double plainBig = Seconds([&] { ExtractPlainly(large); });
        state.SetIterationTime(oursSmall + oursBig);
        ratioSmall.push_back(oursSmall / plainSmall);
        ratioLarge.push_back(oursBig / plainBig);
        growth.push_back((oursBig / large.members) / (oursSmall / small.members));
        plainGrowth.push_back((plainBig / large.members) / (plainSmall / small.members));
        oursLarge.push_back(oursBig);
    }
    Clear(small);
    Clear(large);
    Spread(state, "ratio_1000", ratioSmall);
    Spread(state, "ratio_16000", ratioLarge);
    Spread(state, "growth", growth);
    Spread(state, "plain_growth", plainGrowth);
    Spread(state, "ours_16000_s", oursLarge);
}

} // namespace

BENCHMARK(BM_MixedPackage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OneFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
