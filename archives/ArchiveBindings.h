#pragma once

#include "archives/FileCompression.h"
#include "archives/UnzipBinding.h"
#include "archives/ZipBinding.h"
#include "platform/FileSystem.h"
#include "ui/EventPump.h"
#include "ui/Prompter.h"

namespace archives {

// The two library bindings and the per-file compression of one session. Made before the
// package store, whose compression probe is Files(); the copies restore through Files() too.
class ArchiveBindings {
public:
    ArchiveBindings(platform::FileSystem& fileSystem, ui::Prompter& prompter, ui::EventPump& pump)
        : unzip_(fileSystem, prompter, pump), zip_(fileSystem, pump),
          files_(fileSystem, prompter, unzip_, zip_) {}
    ArchiveBindings(const ArchiveBindings&) = delete;
    ArchiveBindings& operator=(const ArchiveBindings&) = delete;

    UnzipBinding& Unzip() { return unzip_; }
    ZipBinding& Zip() { return zip_; }
    FileCompression& Files() { return files_; }

private:
    UnzipBinding unzip_;
    ZipBinding zip_;
    FileCompression files_;
};

} // namespace archives
