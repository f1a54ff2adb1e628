/*
 * Compresses or restores the bitmaps and gauges of a whole package. CompressPackage sends three
 * searches through Pass, which hands the found files to the file compression one by one and
 * gathers the outcomes in a single Run; its failures, file count and changed flag then decide
 * whether the marker is written, deleted or left.
 */
#include "archives/PackageCompression.h"

#include "archives/CompressionTexts.h"
#include "archives/UnzipCodes.h"
#include "platform/FileError.h"

namespace archives {

namespace {

// Shows the progress bar for the lifetime of the scope.
class ShownProgress {
public:
    explicit ShownProgress(ui::ProgressBar& bar) : bar_(bar) { bar_.SetVisible(true); }
    ~ShownProgress() { bar_.SetVisible(false); }
    ShownProgress(const ShownProgress&) = delete;
    ShownProgress& operator=(const ShownProgress&) = delete;

private:
    ui::ProgressBar& bar_;
};

} // namespace

std::optional<std::vector<std::string>> PackageCompression::CompressPackage(const std::string& dir,
                                                                            bool bCompress) {
    const ui::EventPump::BusyScope busy(pump_);
    const ShownProgress progress(prbProgress_);
    Run run{bCompress, {}};
    Pass(dir, "bmp", false, run);
    Pass(dir, "bmp", true, run);
    Pass(dir, "gau", false, run);

    // A partly processed package keeps its marker as it was.
    const std::string marker = dir + kCompressionMarkerName;
    if (bCompress) {
        // The file count keeps a package without such files from getting a marker.
        if (run.failed.empty() && run.files > 0 && !fileSystem_.IsFile(marker)) {
            WriteMarker(marker, run);
        }
        // changed is set before a file or the marker is written, so a failed attempt still reaches
        // the caller in the list and not as nullopt.
        if (!run.changed) {
            return std::nullopt;
        }
    } else if (run.failed.empty()) {
        store_.Removal().DeleteFileForced(marker);
        // The outcome of the deletion is read from the file system: a marker that still exists
        // counts as failed.
        if (fileSystem_.Exists(marker)) {
            run.failed.push_back(marker);
        }
    }
    return run.failed;
}

void PackageCompression::WriteMarker(const std::string& marker, Run& run) {
    run.changed = true;
    try {
        fileSystem_.ReplaceFile(marker, CompressionMarkerText(store_.Package().gPackageSizeMb));
    } catch (const platform::FileError&) {
        run.failed.push_back(marker);
    }
}

void PackageCompression::Pass(const std::string& dir, const char* pattern, bool panelBitmaps,
                              Run& run) {
    const store::FoundFiles found =
        store_.Walks().FindPackageFiles(dir, {pattern, store::kByExtension, panelBitmaps});
    // One more than the files found, as the next free index of a result list stands.
    prbProgress_.SetRange(0, found.Count() + 1);

    int index = 1;
    for (const std::string& file : found.paths) {
        ++run.files;
        bool done = true;
        if (!run.compress) {
            done = files_.RestoreInPlace(file);
        } else if (files_.UnzipInPlace(file, true) != kUnzipOk) {
            run.changed = true;
            done = files_.ZipInPlace(file);
        }
        if (!done) {
            run.failed.push_back(file);
        }
        // With three files the range is 0 to 4 and the bar steps through 2, 3 and 4, so it is full
        // after the last one.
        prbProgress_.SetValue(index + 1);
        ++index;
    }
}

} // namespace archives
