#pragma once

#include <array>
#include <cstdint>

namespace store {

// What a file of a package is; also the index of its tab and of its component list.
enum ComponentKind : std::int32_t {
    kImages = 0,
    kAircraft = 1,
    kPanel = 2,
    kGauges = 3,
    kModel = 4,
    kTexture = 5,
    kSound = 6,
    kDocumentation = 7,
    kMiscellaneous = 8,
    kUnrecognized = 9,
};

inline constexpr int kComponentKindCount = 10;

// The kinds' names, which are also the sub-directories of a stored package (Aircraft files
// lie in the package directory itself).
inline constexpr std::array<const char*, kComponentKindCount> gCategoryNames = {
    "Images",  "Aircraft", "Panel",         "Gauges",        "Model",
    "Texture", "Sound",    "Documentation", "Miscellaneous", "Unrecognized Files"};

} // namespace store
