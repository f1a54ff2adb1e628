// Compressing and restoring a generated stored package of 40 MB (bitmap-like .bmp files and
// .gau files), each against the bare work of zlib on the same files in the same run: reading
// each file, deflating it at level 9 (or inflating its deflated form and checking its CRC) and
// writing the result. ratio compares with plain writes, ratio_durable with writes flushed to
// the disk, as the program's file replacements are. Run with TMPDIR on a RAM file system to
// see the work without the disk.

#include "archives/PackageCompression.h"
#include "benchmarks/ArchivesWorld.h"
#include "benchmarks/GeneratedContent.h"
#include "ui/Form.h"
#include "ui/ProgressBar.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>
#include <zlib.h>

namespace {

// 30 bitmaps of 1.2 MB and 20 gauges of 200 kB make 36 + 4 = 40 MB, the figure the throughput is
// counted from.
constexpr int kBitmaps = 30;
constexpr std::size_t kBitmapBytes = 1'200'000;
constexpr int kGauges = 20;
constexpr std::size_t kGaugeBytes = 200'000;
constexpr const char* kPackage = "c:\\stowhold\\Aircraft - Light Jets\\Bench\\";

using Clock = std::chrono::steady_clock;

// Exists to give PackageCompression a progress bar with a form behind it.
class ProgressForm : public ui::Form {
public:
    ProgressForm() : Form("frmStowhold", ui::BorderStyle::Sizable, {9000, 6000}) {}
    ui::ProgressBar prbProgress{*this, "prbProgress", {120, 5600, 8700, 255}};
};

// The length comes from the file system, and a read that yields fewer bytes throws, so no run is
// measured on half a file.
std::string ReadHost(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::string bytes(std::filesystem::file_size(path), '\0');
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    if (read != bytes.size()) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

// durable: flushed to the disk before it counts as written, as the program's own writes are.
void WriteHost(const std::filesystem::path& path, const std::string& bytes, bool durable = false) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool written =
        file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (file != nullptr) {
        // The flush comes before fsync, which only reaches what has left the stdio buffer. Each
        // call stands before "&& written", so the file is closed even after a failed step.
        written = std::fflush(file) == 0 && written;
        if (durable) {
            written = fsync(fileno(file)) == 0 && written;
        }
        written = std::fclose(file) == 0 && written;
    }
    if (!written) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Raw deflate, as a ZIP member holds it.
std::string Deflate(const std::string& in) {
    z_stream z{};
    // Negative window bits mean raw deflate, without zlib's header and checksum.
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives room for the worst case, so a single call with Z_FINISH does the whole
    // input; total_out then trims the rest.
    std::string out(deflateBound(&z, in.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Raw deflate does not carry its unpacked length, so size must be the original's. The CRC is part
// of the work a ZIP reader has to do, and DoNotOptimize keeps the compiler from dropping it.
std::string Inflate(const std::string& in, std::size_t size) {
    z_stream z{};
    inflateInit2(&z, -MAX_WBITS);
    std::string out(size, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    inflate(&z, Z_FINISH);
    inflateEnd(&z);
    // The CRC a ZIP reader checks.
    benchmark::DoNotOptimize(
        crc32(0, reinterpret_cast<const Bytef*>(out.data()), static_cast<uInt>(out.size())));
    return out;
}

// The package on a temporary drive with the archives stack over it.
class Rig : public benchmarks::ArchivesWorld {
public:
    Rig() {
        // A fixed start, raised before each file, gives every file its own content and every run
        // the same. It must not reach 0, where a xorshift step stays at 0.
        std::uint32_t seed = 7;
        for (int i = 0; i < kBitmaps; ++i) {
            // Every third bitmap goes to panel: 10 there, 20 in texture.
            const std::string folder = i % 3 == 0 ? "panel\\" : "texture\\";
            Add(kPackage + folder + "bitmap" + std::to_string(i) + ".bmp",
                benchmarks::BitmapLike(kBitmapBytes, ++seed));
        }
        for (int i = 0; i < kGauges; ++i) {
            Add(std::string(kPackage) + "gauges\\gauge" + std::to_string(i) + ".gau",
                benchmarks::GaugeLike(kGaugeBytes, ++seed));
        }
        drive.WriteFile(std::string(kPackage) + "aircraft.cfg", "[fltsim.0]\r\ntitle=Bench\r\n");
        packages.GetLocations() = {"c:\\stage\\", "c:\\stowhold\\", "c:\\msfs\\", "c:\\app\\"};
    }

    // Compressing changes the package's files in place, so each run must start from here.
    // aircraft.cfg is not in files_ and is neither rewritten nor compared.
    void WriteOriginals() {
        for (const auto& file : files_) {
            WriteHost(file.host, file.original);
        }
    }
    // Needs TakeCompressed first; until then the kept bytes are empty and the files would be
    // emptied.
    void WriteCompressed() {
        for (const auto& file : files_) {
            WriteHost(file.host, file.compressed);
        }
    }
    // Only asks that each file differs from its original. Whether the bytes come back is tested by
    // AllOriginal in the restore benchmark.
    bool AllCompressed() {
        for (const auto& file : files_) {
            if (ReadHost(file.host) == file.original) {
                return false;
            }
        }
        return true;
    }
    bool AllOriginal() {
        for (const auto& file : files_) {
            if (ReadHost(file.host) != file.original) {
                return false;
            }
        }
        return true;
    }

    // The bare zlib work of compressing every file.
    void ZlibDeflateAll(bool durable) {
        // Reads from the disk rather than from memory, since the program has to read its files
        // too. The result goes to scratch, so the source stays the same for the next pass.
        for (const auto& file : files_) {
            WriteHost(file.scratch, Deflate(ReadHost(file.originalHost)), durable);
        }
    }
    // The bare zlib work of restoring every file from its deflated form.
    void ZlibInflateAll(bool durable) {
        for (const auto& file : files_) {
            WriteHost(file.scratch, Inflate(ReadHost(file.deflatedHost), file.original.size()),
                      durable);
        }
    }
    // Must run before ZlibInflateAll, whose reads throw when these files are not there.
    void WriteDeflated() {
        for (const auto& file : files_) {
            WriteHost(file.deflatedHost, Deflate(file.original));
        }
    }

    std::vector<std::string> Compress(bool compress) {
        // A missing result becomes an empty list and looks like no failures, which is why the
        // benchmarks compare the files as well.
        return compression.CompressPackage(kPackage, compress).value_or(std::vector<std::string>{});
    }

    // Every file compressed once through the real path, kept for the restore runs.
    void TakeCompressed() {
        // The benchmark before may have left the package compressed, so the originals are put back
        // first.
        WriteOriginals();
        Compress(true);
        for (auto& file : files_) {
            file.compressed = ReadHost(file.host);
        }
    }

private:
    // host is the file within the package; the other three paths are side files in the drive's
    // root, numbered by the place in files_.
    struct File {
        std::filesystem::path host;
        std::filesystem::path scratch;
        std::filesystem::path deflatedHost;
        std::filesystem::path originalHost;
        std::string original;
        std::string compressed;
    };
    void Add(const std::string& path, std::string bytes) {
        drive.WriteFile(path, bytes);
        const std::string name = std::to_string(files_.size());
        File file;
        file.host = drive.HostPath(path);
        file.scratch = drive.Root() / ("zlib-" + name);
        file.deflatedHost = drive.Root() / ("deflated-" + name);
        file.originalHost = drive.Root() / ("original-" + name);
        file.original = std::move(bytes);
        // bytes was moved from in the line above, so the kept original is what gets written.
        WriteHost(file.originalHost, file.original);
        files_.push_back(std::move(file));
    }

public:
    // Has to stand before compression, whose initializer uses its progress bar: members are built
    // in the order of declaration.
    ProgressForm form;
    archives::PackageCompression compression{drive.Fs(), bindings.Files(), packages,
                                             form.prbProgress, pump};

private:
    std::vector<File> files_;
};

// Built at the first call and shared by both benchmarks, so the content is generated once, but the
// state of the files carries over from one to the other.
Rig& TheRig() {
    static Rig rig;
    return rig;
}

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

void BM_CompressPackage(benchmark::State& state) {
    Rig& rig = TheRig();
    double ours = 0;
    double zlib = 0;
    double zlibDurable = 0;
    for (auto _ : state) {
        // Outside the measured span, like the check of the result below.
        rig.WriteOriginals();
        auto start = Clock::now();
        const std::vector<std::string> failed = rig.Compress(true);
        const double elapsed = Seconds(Clock::now() - start);
        ours += elapsed;
        // Only the program's own time is reported for the iteration; the two zlib passes go into
        // the counters alone.
        state.SetIterationTime(elapsed);
        if (!failed.empty() || !rig.AllCompressed()) {
            state.SkipWithError("compression failed");
            return;
        }
        start = Clock::now();
        // Run within the same iteration, so that a slower or busier machine weighs on both sides
        // of the ratio.
        rig.ZlibDeflateAll(false);
        zlib += Seconds(Clock::now() - start);
        start = Clock::now();
        rig.ZlibDeflateAll(true);
        zlibDurable += Seconds(Clock::now() - start);
    }
    // Seconds per iteration, whereas the ratios divide totals over the same iterations: 6 s
    // against 4 s gives 1.5, and above 1 means slower than bare zlib.
    state.counters["zlib_s"] = zlib / static_cast<double>(state.iterations());
    state.counters["ratio"] = ours / zlib;
    state.counters["ratio_durable"] = ours / zlibDurable;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            (kBitmaps * static_cast<std::int64_t>(kBitmapBytes) +
                             kGauges * static_cast<std::int64_t>(kGaugeBytes)));
}

void BM_RestorePackage(benchmark::State& state) {
    Rig& rig = TheRig();
    // Prepared once before the loop: the first call yields what WriteCompressed puts back, the
    // second what ZlibInflateAll reads.
    rig.TakeCompressed();
    rig.WriteDeflated();
    double ours = 0;
    double zlib = 0;
    double zlibDurable = 0;
    for (auto _ : state) {
        rig.WriteCompressed();
        auto start = Clock::now();
        const std::vector<std::string> failed = rig.Compress(false);
        const double elapsed = Seconds(Clock::now() - start);
        ours += elapsed;
        state.SetIterationTime(elapsed);
        // Every listed file must match its original byte for byte, or the benchmark ends with an
        // error.
        if (!failed.empty() || !rig.AllOriginal()) {
            state.SkipWithError("restore failed");
            return;
        }
        start = Clock::now();
        rig.ZlibInflateAll(false);
        zlib += Seconds(Clock::now() - start);
        start = Clock::now();
        rig.ZlibInflateAll(true);
        zlibDurable += Seconds(Clock::now() - start);
    }
    state.counters["zlib_s"] = zlib / static_cast<double>(state.iterations());
    state.counters["ratio"] = ours / zlib;
    state.counters["ratio_durable"] = ours / zlibDurable;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            (kBitmaps * static_cast<std::int64_t>(kBitmapBytes) +
                             kGauges * static_cast<std::int64_t>(kGaugeBytes)));
}

// UseManualTime makes the library take the times from SetIterationTime. The iteration counts are
// fixed, so it does not add runs of its own to reach a minimum time.
BENCHMARK(BM_CompressPackage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RestorePackage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
