#pragma once

#include <span>
#include <string>
#include <vector>

namespace store {

// A 1-based list of a fixed number of strings. The first empty entry ends it; an entry
// beyond the capacity is never stored. The capacity is a limit, not an allocation: the
// list holds only the entries up to the highest one set.
class SlotList {
public:
    explicit SlotList(int capacity = 0) { Reset(capacity); }

    // capacity empty entries; a negative capacity counts as none.
    void Reset(int capacity);
    int Capacity() const { return capacity_; }

    // Entry 1..Capacity(); any other index reads as empty.
    const std::string& operator()(int index) const;
    // Stores when index lies within 1..Capacity(); answers whether it was stored.
    bool Set(int index, std::string value);
    // Entry i becomes other(i) for every i of 1..Capacity().
    void AssignFrom(const SlotList& other);
    // Entries 1.. become values, as far as the capacity reaches; the others empty.
    void Assign(std::vector<std::string> values);

    // Entries before the first empty one (or all when none is empty), in order; valid until
    // the list is next changed.
    std::span<const std::string> Filled() const;

private:
    int capacity_ = 0;
    std::vector<std::string> entries_;
};

} // namespace store
