#pragma once

#include "archives/FileRestore.h"
#include "mainwindow/PackageLists.h"
#include "transfers/CompressedFileRestore.h"
#include "transfers/ReferenceReport.h"

namespace app {

// The copies restore compressed files through the archives subsystem.
class RestoreThroughArchives : public transfers::CompressedFileRestore {
public:
    explicit RestoreThroughArchives(archives::FileRestore& files) : files_(files) {}
    bool Restore(const std::string& path) override { return files_.RestoreInPlace(path); }

private:
    archives::FileRestore& files_;
};

// Reference searches list what they found in the package-list window.
class ReferencesInListWindow : public transfers::ReferenceReport {
public:
    explicit ReferencesInListWindow(mainwindow::PackageLists& lists) : lists_(lists) {}
    void ShowReferenceList(const std::string& caption,
                           const std::vector<std::string>& lines) override {
        lists_.ShowLines(caption, lines);
    }

private:
    mainwindow::PackageLists& lists_;
};

} // namespace app
