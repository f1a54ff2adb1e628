#pragma once

#include "archives/UnzipBinding.h"
#include "store/PackageStore.h"
#include "ui/Prompter.h"

#include <string>

namespace archives {

inline constexpr const char* kProcessZipTitle = "Process ZIP File ...";
inline constexpr const char* kZipFilter = "Zip files (*.zip)|*.zip|";
inline constexpr const char* kZipExtension = "zip";

// "There was a problem with the zip file(<path>).  It may be corrupt. (code <n>)"
std::string ZipFileProblemMessage(const std::string& path, int code);
// "Found another ZIP file called <name>.  Should I unzip it as well?  (Usually pick 'Yes')"
std::string NestedZipQuestion(const std::string& name);

// Unpacking a downloaded archive chosen by the user into ZIP_<name>\ in Staging, and then,
// one by one, every archive found in what was unpacked into NestedZIP<k>_<name>\ beside it.
class ZipProcessing {
public:
    // gLastZipDir is the settings' directory of the last archive chosen.
    ZipProcessing(ui::Prompter& prompter, UnzipBinding& unzip, store::PackageStore& store,
                  std::string& gLastZipDir)
        : prompter_(prompter), unzip_(unzip), store_(store), gLastZipDir_(gLastZipDir) {}

    // False when the dialog was cancelled and nothing changed.
    bool ProcessZipIntoStaging();

private:
    void UnpackNestedArchives(const std::string& zipDir, const std::string& chosen);
    void Unpack(const std::string& archive, const std::string& target);

    ui::Prompter& prompter_;
    UnzipBinding& unzip_;
    store::PackageStore& store_;
    std::string& gLastZipDir_;
};

} // namespace archives
