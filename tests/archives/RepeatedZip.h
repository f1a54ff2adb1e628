#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace archivestest {

// A one-member deflated archive whose member is unit repeated: its data is the deflated
// first unit, then the deflated second unit over and over (every unit sees the same window),
// so a member of gigabytes is written in seconds and takes little room. ZIP64 headers carry
// the sizes. declaredSize, when given, is what the headers claim instead of the true size.
void WriteRepeatedZip(const std::filesystem::path& host, const std::string& memberName,
                      const std::string& unit, std::uint64_t repeats,
                      std::optional<std::uint64_t> declaredSize = std::nullopt);

} // namespace archivestest
