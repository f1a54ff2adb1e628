#pragma once

#include "platform/FileSystem.h"
#include "ui/EventPump.h"

#include <string>

namespace archives {

// The writing of ZIP archives, on libzip. It makes one kind of archive: one file under its
// bare name in lower case, deflated at the highest level, without encryption or comment.
class ZipBinding {
public:
    ZipBinding(platform::FileSystem& fileSystem, ui::EventPump& pump)
        : fileSystem_(fileSystem), pump_(pump) {}

    // The archive holding filePath, made in memory into archive; 0 when it was made,
    // otherwise a libzip error number (a read failure of the file gives its file error).
    int RunZip(const std::string& filePath, std::string& archive);

    // The library's progress while it compresses: keeps the window and its progress bar live,
    // never taking user input.
    void OnZipPrint() { pump_.KeepWindowLive(); }

private:
    platform::FileSystem& fileSystem_;
    ui::EventPump& pump_;
};

} // namespace archives
