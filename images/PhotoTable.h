#pragma once

#include <string>
#include <vector>

namespace images {

// One package that has files in its images directory: the category it was found in, its
// directory name as enumerated, and the lower-cased full paths of all files below its images
// directory, sorted. The first file is the package's thumbnail.
struct PhotoRow {
    std::string category;
    std::string name;
    std::vector<std::string> files;
};

// The gallery's rows in gallery order, held as they are found; row r of the gallery is
// element r - 1.
using PhotoTable = std::vector<PhotoRow>;

} // namespace images
