#pragma once

#include <string>
#include <vector>

namespace store {

// A list kept in the order of the program's sorted lists (platform::CollateLess), counted
// from 0; the hidden sort buffer lstHandleDups.
class SortBuffer {
public:
    void Clear() { items_.clear(); }
    void Add(std::string item);
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int index) const { return items_[static_cast<std::size_t>(index)]; }
    // Replaces the text in place; the caller keeps the order.
    void SetList(int index, std::string item) {
        items_[static_cast<std::size_t>(index)] = std::move(item);
    }
    void RemoveItem(int index) { items_.erase(items_.begin() + index); }

private:
    std::vector<std::string> items_;
};

} // namespace store
