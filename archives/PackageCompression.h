#pragma once

#include "archives/FileCompression.h"
#include "platform/FileSystem.h"
#include "store/PackageStore.h"
#include "ui/EventPump.h"
#include "ui/ProgressBar.h"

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
    // panel bitmaps, the panel bitmaps, the gauges; then the marker is written (compress) or
    // deleted (decompress). Answers the files left as they were; empty when all succeeded.
    std::vector<std::string> CompressPackage(const std::string& dir, bool bCompress);

private:
    void Pass(const std::string& dir, const char* pattern, bool panelBitmaps, bool bCompress,
              std::vector<std::string>& failed);

    platform::FileSystem& fileSystem_;
    FileCompression& files_;
    store::PackageStore& store_;
    ui::ProgressBar& prbProgress_;
    ui::EventPump& pump_;
};

} // namespace archives
