#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace store {

// Paths a walk found, in walk order: at most a limit of them, and how many further ones it
// found after the limit was reached.
struct LimitedPaths {
    std::vector<std::string> paths;
    std::int32_t pastLimit = 0;

    // Every path found, kept or not.
    std::int32_t Count() const { return static_cast<std::int32_t>(paths.size()) + pastLimit; }
    // Keeps path while fewer than limit are kept; only counts it after that.
    void Add(std::string_view path, std::size_t limit) {
        if (paths.size() < limit) {
            paths.emplace_back(path);
        } else {
            ++pastLimit;
        }
    }
};

} // namespace store
