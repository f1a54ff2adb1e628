#pragma once

#include "archives/FileCompression.h"
#include "platform/FileSystem.h"
#include "store/PackageStore.h"
#include "ui/EventPump.h"
#include "ui/ProgressBar.h"

#include <optional>
#include <string>
#include <vector>

namespace archives {

// Compressing and decompressing every .bmp and .gau file of the loaded stored package.
class PackageCompression {
public:
    // prbProgress is the main window's progress bar; pump the event pump whose busy flag
    // holds off commands, clicks and closing while a run lets window events through.
    PackageCompression(platform::FileSystem& fileSystem, FileCompression& files,
                       store::PackageStore& store, ui::ProgressBar& prbProgress,
                       ui::EventPump& pump)
        : fileSystem_(fileSystem), files_(files), store_(store), prbProgress_(prbProgress),
          pump_(pump) {}

    // dir is the package directory ending in "\". Three passes: the bitmaps that are not
    // panel bitmaps, the panel bitmaps, the gauges; compressing passes over files that are
    // archives already, so it also finishes a partly compressed package. The marker is
    // written only when every file is compressed and none was before (a marker there keeps
    // the size recorded before the first compression), and deleted only when every file was
    // restored. Answers the files left as they were, with the marker when it could not be
    // written or deleted; nothing when compressing found nothing left to do.
    std::optional<std::vector<std::string>> CompressPackage(const std::string& dir, bool bCompress);

private:
    struct Run {
        bool compress;
        std::vector<std::string> failed;
        // Files found, and whether a file or the marker was changed.
        int files = 0;
        bool changed = false;
    };

    void Pass(const std::string& dir, const char* pattern, bool panelBitmaps, Run& run);
    void WriteMarker(const std::string& marker, Run& run);

    platform::FileSystem& fileSystem_;
    FileCompression& files_;
    store::PackageStore& store_;
    ui::ProgressBar& prbProgress_;
    ui::EventPump& pump_;
};

} // namespace archives
