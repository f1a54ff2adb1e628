#include "images/PhotoList.h"

#include "platform/Case.h"
#include "platform/FileError.h"

#include <algorithm>

namespace images {

namespace {

// Package directories of one category that a gallery looks at; later ones are left out.
constexpr std::size_t kMaxPackageDirectories = 1000;

// The package's images directory (named "images" in any case) as the package directory's
// listing spells it, so the walk need not look the name up again; empty when there is none.
std::string ImagesDirectoryOf(platform::FileSystem& fileSystem, const std::string& packageDir) {
    try {
        for (const platform::DirEntry& entry : fileSystem.ListDirectory(packageDir)) {
            if (entry.isDirectory && platform::LowerCase(entry.name) == "images") {
                return packageDir + entry.name + "\\";
            }
        }
    } catch (const platform::FileError&) {
        // A package directory that cannot be listed has no pictures to show.
    }
    return {};
}

} // namespace

void BuildPhotoList(platform::FileSystem& fileSystem, store::PackageStore& packages,
                    const std::string& categoryDir, const std::string& category,
                    PhotoTable& table) {
    std::vector<std::string> names;
    try {
        for (const platform::DirEntry& entry : fileSystem.ListDirectory(categoryDir)) {
            if (entry.isDirectory) {
                names.push_back(entry.name);
            }
        }
    } catch (const platform::FileError&) {
        return;
    }
    // In the order of the package directories' paths ("name\"), as a sorted list holds them.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return platform::CollateLess(a + '\\', b + '\\');
    });
    if (names.size() > kMaxPackageDirectories) {
        names.resize(kMaxPackageDirectories);
    }
    const std::size_t maxEntries = static_cast<std::size_t>(std::max(packages.State().gDirMax, 0));
    for (const std::string& name : names) {
        if (table.size() >= maxEntries) {
            return;
        }
        const std::string packageDir = categoryDir + name + "\\";
        const std::string imagesDir = ImagesDirectoryOf(fileSystem, packageDir);
        if (imagesDir.empty()) {
            continue;
        }
        PhotoRow row{category, name, {}};
        for (store::ListedFile& file : packages.Walks().ListPackageFiles(imagesDir)) {
            row.files.push_back(std::move(file.lowerPath));
        }
        if (row.files.empty()) {
            continue;
        }
        std::stable_sort(row.files.begin(), row.files.end(), platform::CollateLess);
        if (row.files.size() > maxEntries) {
            row.files.resize(maxEntries);
        }
        table.push_back(std::move(row));
    }
}

} // namespace images
