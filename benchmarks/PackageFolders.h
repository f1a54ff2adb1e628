#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace benchmarks {

// Creates the 60 folders of a generated package below package (12 component folders with
// 4 sub-folders each) and answers them.
inline std::vector<std::filesystem::path> MakePackageFolders(const std::filesystem::path& package) {
    const char* folders[] = {"Panel",  "Texture", "Sound",   "Gauges", "Model", "Documentation",
                             "Images", "Effects", "Modules", "Misc",   "Extra", "Checklists"};
    std::vector<std::filesystem::path> directories;
    for (const char* folder : folders) {
        directories.push_back(package / folder);
        for (int sub = 1; sub <= 4; ++sub) {
            directories.push_back(package / folder / ("Part" + std::to_string(sub)));
        }
    }
    for (const auto& directory : directories) {
        std::filesystem::create_directories(directory);
    }
    return directories;
}

} // namespace benchmarks
