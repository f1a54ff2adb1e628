#include "archives/PackageCompression.h"

#include "archives/CompressionTexts.h"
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

std::vector<std::string> PackageCompression::CompressPackage(const std::string& dir,
                                                             bool bCompress) {
    const ui::EventPump::BusyScope busy(pump_);
    const ShownProgress progress(prbProgress_);
    std::vector<std::string> failed;
    Pass(dir, "bmp", false, bCompress, failed);
    Pass(dir, "bmp", true, bCompress, failed);
    Pass(dir, "gau", false, bCompress, failed);

    const std::string marker = dir + kCompressionMarkerName;
    if (bCompress) {
        try {
            fileSystem_.ReplaceFile(marker, CompressionMarkerText(store_.Package().gPackageSizeMb));
        } catch (const platform::FileError&) {
            // The marker only records the size; the files are what counts.
        }
    } else {
        store_.Removal().DeleteFileForced(marker);
    }
    return failed;
}

void PackageCompression::Pass(const std::string& dir, const char* pattern, bool panelBitmaps,
                              bool bCompress, std::vector<std::string>& failed) {
    store::StoreState& state = store_.State();
    state.foundFileList.Reset(state.gMaxFiles);
    store_.Walks().FindPackageFiles(dir, pattern, store::kByExtension, panelBitmaps, false);
    prbProgress_.SetRange(0, state.foundFileList.gFoundCount);

    // The walk fills the shared list; the run works on a copy of its own.
    const auto found = state.foundFileList.gFoundFiles.Filled();
    const std::vector<std::string> files(found.begin(), found.end());
    int index = 1;
    for (const std::string& file : files) {
        const bool done = bCompress ? files_.ZipInPlace(file) : files_.RestoreInPlace(file);
        if (!done) {
            failed.push_back(file);
        }
        prbProgress_.SetValue(index + 1);
        ++index;
    }
}

} // namespace archives
