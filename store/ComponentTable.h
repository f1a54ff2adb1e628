#pragma once

#include "store/ComponentKind.h"
#include "store/SlotList.h"

#include <array>

namespace store {

// The loaded package's files by kind: lower-case full paths, sorted by file name, each
// column 1-based and ended by its first empty entry.
struct ComponentTable {
    std::array<SlotList, kComponentKindCount> columns;

    void Reset(int maxFiles) {
        for (SlotList& column : columns) {
            column.Reset(maxFiles);
        }
    }
    SlotList& operator[](int kind) { return columns[static_cast<std::size_t>(kind)]; }
    const SlotList& operator[](int kind) const { return columns[static_cast<std::size_t>(kind)]; }
};

} // namespace store
