#pragma once

#include <span>
#include <string>
#include <vector>

namespace store {

// A 1-based list of a fixed number of strings. The first empty entry ends it; an entry
// beyond the capacity is never stored.
class SlotList {
public:
    explicit SlotList(int capacity = 0) { Reset(capacity); }

    // capacity empty entries; a negative capacity counts as none.
    void Reset(int capacity);
    int Capacity() const { return static_cast<int>(entries_.size()); }

    // Entry 1..Capacity(); any other index reads as empty.
    const std::string& operator()(int index) const;
    // Stores when index lies within 1..Capacity(); answers whether it was stored.
    bool Set(int index, std::string value);

    // Entries before the first empty one (or all when none is empty), in order; valid until
    // the list is next changed.
    std::span<const std::string> Filled() const;

private:
    std::vector<std::string> entries_;
};

} // namespace store
