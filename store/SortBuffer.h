#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace store {

// A list kept in the order of the program's sorted lists (platform::CollateLess), counted
// from 0; the hidden sort buffer lstHandleDups. An item added goes after the equal items
// already there. Added items are sorted in once, when the list is next read, by the folded
// form each took when it was added.
class SortBuffer {
public:
    void Clear() {
        entries_.clear();
        sorted_ = 0;
    }
    void Add(std::string item);
    int ListCount() const { return static_cast<int>(entries_.size()); }
    const std::string& List(int index) const {
        SortAdded();
        return entries_[static_cast<std::size_t>(index)].item;
    }
    // Replaces the text in place; the caller keeps the order.
    void SetList(int index, std::string item);
    void RemoveItem(int index) {
        SortAdded();
        entries_.erase(entries_.begin() + index);
        --sorted_;
    }

private:
    struct Entry {
        std::string folded;
        std::string item;
    };

    void SortAdded() const;

    mutable std::vector<Entry> entries_;
    mutable std::size_t sorted_ = 0;
};

} // namespace store
