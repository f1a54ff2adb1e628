// The photo gallery on a generated collection of 3,000 packages in 14 categories, each with an
// aircraft.cfg and one 1600x1200 JPEG in its images directory:
// (a) building the table of all packages against one plain recursive listing of the same
//     folders (std::filesystem), and
// (b) showing a page of 15 thumbnails against decoding one of the pictures at full size with a
//     plain image reader.
// The pictures are hard links to one generated JPEG, so the collection stays small on disk.

#include "benchmarks/StillPump.h"
#include "images/PhotoList.h"
#include "images/frmPhotos.h"
#include "platform/DriveMap.h"
#include "platform/HostFileSystem.h"
#include "store/PackageStore.h"
#include "tests/support/NeutralServices.h"
#include "tests/support/ScriptedUi.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// Generates a collection on disk at first use, reads it into a photo table through the gallery's
// own code, and sets that work against plain equivalents. GalleryReader maps drive C to the
// collection's root and joins a store to neutral services; both benchmarks get their table from
// its BuildAll. Each benchmark adds up its two sides with its own clock, because the library's
// time covers both sides and the setup inside the loop. main has to create the Qt application
// before the benchmarks run.
constexpr int kCategories = 14;
constexpr int kPackages = 3000;
constexpr const char* kStowholdDir = "c:\\stowhold\\";

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Gives the store a main window with no staging view and no categories. EndProgram throws, so a
// load that tries to end the program stops the benchmark instead of passing as a quick result.
class StowholdView : public store::MainWindowLink {
public:
    bool StagingViewShown() override { return false; }
    std::vector<std::string> CategoryListEntries() override { return {}; }
    void EndProgram() override { throw std::logic_error("the program ended"); }
};

// A picture with the detail of a photograph: gradients, a sky, shapes and fine noise.
void WritePhotograph(const std::filesystem::path& path) {
    QImage image(1600, 1200, QImage::Format_RGB32);
    // The fixed seed gives the same noise, and so the same picture, at every run with the same C
    // library.
    std::srand(7);
    for (int y = 0; y < image.height(); ++y) {
        // Treating a row as QRgb values is valid because Format_RGB32 stores each pixel in one
        // 32-bit word.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int noise = std::rand() % 8;
            // Red rises from left to right and wraps round at the edge: x = 1599 gives 254, and
            // with noise 7 the sum 261 becomes 5. Blue does the same from top to bottom.
            const int r = (x * 255 / 1600 + noise) % 256;
            // The waves keep green between 28 and 228, so up to 7 of noise leaves it inside the
            // range of a byte.
            const int g = static_cast<int>(128 + 100 * std::sin(x / 37.0) * std::cos(y / 53.0));
            const int b = (y * 255 / 1200 + noise) % 256;
            line[x] = qRgb(r, std::clamp(g + noise, 0, 255), b);
        }
    }
    QPainter painter(&image);
    painter.setBrush(QColor(200, 200, 210));
    painter.drawEllipse(400, 300, 800, 300);
    // Painting must be finished before the image is saved, as the painter is still active on it
    // until then.
    painter.end();
    if (!image.save(QString::fromStdString(path.string()), "JPG", 85)) {
        throw std::runtime_error("cannot write the picture");
    }
}

class GeneratedCollection {
public:
    GeneratedCollection() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "stowhold-gallery-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary directory");
        }
        root_ = pattern;
        stowhold_ = root_ / "Stowhold";
        const std::filesystem::path picture = root_ / "photograph.jpg";
        WritePhotograph(picture);
        // Packages are dealt out over the categories by number, so Package 0015 lands in Category
        // 01. Categories 00 to 03 hold 215 packages each and the other ten 214.
        for (int i = 0; i < kPackages; ++i) {
            char category[32];
            char package[32];
            std::snprintf(category, sizeof category, "Category %02d", i % kCategories);
            std::snprintf(package, sizeof package, "Package %04d", i);
            const std::filesystem::path dir = stowhold_ / category / package;
            std::filesystem::create_directories(dir / "Images");
            std::ofstream(dir / "aircraft.cfg", std::ios::binary)
                << "[fltsim.0]\r\ntitle=" << package << "\r\n";
            // A hard link needs both names on one file system, which holds because the picture
            // lies in the same temporary root. Readers see an ordinary file of full size.
            std::filesystem::create_hard_link(picture, dir / "Images" / "(front).jpg");
        }
        // The names must be formatted exactly as in the loop above, since BuildAll makes its
        // folder paths from them.
        for (int c = 0; c < kCategories; ++c) {
            char category[32];
            std::snprintf(category, sizeof category, "Category %02d", c);
            categories_.emplace_back(category);
        }
    }
    ~GeneratedCollection() {
        // Removal errors are dropped, because a destructor must not throw.
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

    const std::filesystem::path& Root() const { return root_; }
    const std::filesystem::path& StowholdHost() const { return stowhold_; }
    const std::vector<std::string>& Categories() const { return categories_; }
    std::string Picture() const { return (root_ / "photograph.jpg").string(); }

private:
    std::filesystem::path root_;
    std::filesystem::path stowhold_;
    std::vector<std::string> categories_;
};

// The collection is generated at the first call and removed when the program exits. Calling this
// before a clock starts keeps the generating out of the measured time.
GeneratedCollection& Collection() {
    static GeneratedCollection collection;
    return collection;
}

// The gallery's own reading of the collection, with a file system and store made afresh, so
// no listing is kept from an earlier round.
struct GalleryReader {
    // The members are already built when this body runs, so drive C is mapped after fileSystem was
    // given drives, but before anything is read through it.
    GalleryReader() {
        drives.Map('C', Collection().Root());
        packages.GetLocations().gStowholdDir = kStowholdDir;
        // A collection this size needs DIRMAX raised, or the table stops at 500 rows.
        packages.State().gDirMax = 5000;
    }
    images::PhotoTable BuildAll() {
        images::PhotoTable table;
        for (const std::string& category : Collection().Categories()) {
            // The same table is passed for each of the 14 categories, so the rows add up in it.
            // The folder passed has a closing backslash, as in c:\stowhold\Category 03\.
            images::BuildPhotoList(fileSystem, packages, kStowholdDir + category + "\\", category,
                                   table);
        }
        return table;
    }

    // Members are built in the order they are declared. packages has to stay last and drives ahead
    // of fileSystem, or an initialiser would use an object that does not exist yet.
    platform::DriveMap drives;
    platform::HostFileSystem fileSystem{drives};
    testsupport::RefusingPrompter prompter;
    StowholdView mainWindow;
    testsupport::NoPackageDisplay display;
    testsupport::NothingCompressed compression;
    testsupport::EveryPictureAccepted pictures;
    testsupport::NoConfigReduction reduction;
    benchmarks::StillPump pump;
    store::PackageStore packages{
        {fileSystem, prompter, mainWindow, display, compression, pictures, reduction, pump}};
};

// Counts directories as well as files. For this collection that is 14 categories and, for each of
// the 3,000 packages, its folder, its Images folder and two files: 12,014 entries.
std::size_t PlainRecursiveListing(const std::filesystem::path& dir) {
    std::size_t entries = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(dir);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        ++entries;
    }
    return entries;
}

void BM_AllPackagesTableAgainstPlainListing(benchmark::State& state) {
    double gallery = 0;
    double plain = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        // Made inside the loop for a fresh file system, but before the clock starts, so neither
        // this setup nor the first generating of the collection is counted.
        GalleryReader reader;
        auto start = Clock::now();
        rows = reader.BuildAll().size();
        gallery += Seconds(start);
        start = Clock::now();
        benchmark::DoNotOptimize(PlainRecursiveListing(Collection().StowholdHost()));
        plain += Seconds(start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["table_ms"] = gallery / n * 1e3;
    state.counters["listing_ms"] = plain / n * 1e3;
    // Both sums cover the same number of rounds, so the totals can be divided directly.
    state.counters["table_per_listing"] = gallery / plain;
}

void BM_PageAgainstOneFullDecode(benchmark::State& state) {
    GalleryReader reader;
    // The table is built once, outside the loop; the rounds measure only the showing of pictures.
    images::PhotoTable table = reader.BuildAll();
    testsupport::ScriptedPrompter script;
    testsupport::ScriptedUi forms(script);
    double page = 0;
    double full = 0;
    for (auto _ : state) {
        // A fresh gallery window: nothing decoded yet.
        images::frmPhotos window({reader.fileSystem, forms, table, [] { return ui::Picture(); },
                                  [](const images::PhotoRow&) { return false; }, [](ui::Form&) {}});
        window.gPhotoStart = 1 + 15 * static_cast<std::int32_t>(state.iterations() % 100);
        auto start = Clock::now();
        window.ShowPhotoPage();
        page += Seconds(start);
        start = Clock::now();
        // No scaled size is set, so the reader decodes all 1600x1200 pixels. It is made anew each
        // round because a reader that has read its one image has nothing more to give.
        QImageReader plain(QString::fromStdString(Collection().Picture()));
        benchmark::DoNotOptimize(plain.read());
        full += Seconds(start);
    }
    state.counters["page_ms"] = page / static_cast<double>(state.iterations()) * 1e3;
    state.counters["full_decode_ms"] = full / static_cast<double>(state.iterations()) * 1e3;
    state.counters["page_per_full_decode"] = page / full;
}

} // namespace

// A fixed count keeps the library from choosing its own number of rounds by repeated trial runs,
// which would be slow with this much setup.
BENCHMARK(BM_AllPackagesTableAgainstPlainListing)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PageAgainstOneFullDecode)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    // Qt reads this variable when the application object is constructed, so it must be set first.
    // The offscreen platform lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Takes the library's own options out of the command line, so it has to come before the
    // benchmarks are run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
