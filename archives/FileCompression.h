#pragma once

#include "archives/FileRestore.h"
#include "archives/UnzipBinding.h"
#include "archives/ZipBinding.h"
#include "platform/FileSystem.h"
#include "store/CompressionTest.h"
#include "ui/Prompter.h"

#include <string>

namespace archives {

// A stored .bmp or .gau file and its compressed form: the same name holding a ZIP archive of
// that one file. Every change replaces the file whole, so a failing step leaves it as it was.
class FileCompression : public FileRestore, public store::CompressionTest {
public:
    FileCompression(platform::FileSystem& fileSystem, ui::Prompter& prompter, UnzipBinding& unzip,
                    ZipBinding& zip)
        : fileSystem_(fileSystem), prompter_(prompter), unzip_(unzip), zip_(zip) {}

    // The test looks at the archive's directory only: one member named like the file. A
    // restore tests and unpacks that member in one pass beside the file, which it replaces
    // only once the CRC passed; a file the current write batch created (a copy being
    // installed) is unpacked in memory and, once the CRC passed, written over in place, or
    // removed where that write fails. A file that is no archive stays without a message, a
    // broken one shows the unzipping message, one that cannot be written back the restoring
    // message.
    int UnzipInPlace(const std::string& path, bool testOnly) override;
    int UnzipInPlaceTestOnly(const std::string& path) override { return UnzipInPlace(path, true); }

    // Compresses the file unless it is an archive already. True when it is compressed
    // afterwards; a failure to make the archive shows the zipping message.
    bool ZipInPlace(const std::string& path);

    bool RestoreInPlace(const std::string& path) override;

private:
    // The restore; notArchive is set when the file is no archive (nothing shown).
    int Restore(const std::string& path, bool& notArchive);

    platform::FileSystem& fileSystem_;
    ui::Prompter& prompter_;
    UnzipBinding& unzip_;
    ZipBinding& zip_;
};

} // namespace archives
