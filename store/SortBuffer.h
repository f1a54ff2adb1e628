#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace store {

// A list kept in the order of the program's sorted lists (platform::CollateLess), counted
// from 0; the hidden sort buffer lstHandleDups. An item added goes after the equal items
// already there. Added items are sorted in once, when the list is next read.
class SortBuffer {
public:
    void Clear() {
        items_.clear();
        sorted_ = 0;
    }
    void Add(std::string item) { items_.push_back(std::move(item)); }
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int index) const {
        SortAdded();
        return items_[static_cast<std::size_t>(index)];
    }
    // Replaces the text in place; the caller keeps the order.
    void SetList(int index, std::string item) {
        SortAdded();
        items_[static_cast<std::size_t>(index)] = std::move(item);
    }
    void RemoveItem(int index) {
        SortAdded();
        items_.erase(items_.begin() + index);
        --sorted_;
    }

private:
    void SortAdded() const;

    mutable std::vector<std::string> items_;
    mutable std::size_t sorted_ = 0;
};

} // namespace store
