/*
 * Keeps a sorted front part of sorted_ entries and an unsorted tail that Add appends to; SortAdded
 * joins the two before an entry is read, replaced or removed by index.
 */
#include "store/SortBuffer.h"

#include "platform/Case.h"

#include <algorithm>

namespace store {

void SortBuffer::Add(std::string item) {
    std::string folded = platform::FoldCase(item);
    entries_.push_back({std::move(folded), std::move(item)});
}

void SortBuffer::SetList(int index, std::string item) {
    // Sorting first makes index mean the position that List shows.
    SortAdded();
    Entry& entry = entries_[static_cast<std::size_t>(index)];
    // The folded form must follow the new text, since later merges compare by it.
    entry.folded = platform::FoldCase(item);
    entry.item = std::move(item);
}

// The order of platform::CollateLess: folded forms first, then the bytes.
void SortBuffer::SortAdded() const {
    if (sorted_ == entries_.size()) {
        return;
    }
    const auto less = [](const Entry& a, const Entry& b) {
        return a.folded != b.folded ? a.folded < b.folded : a.item < b.item;
    };
    const auto added = entries_.begin() + static_cast<long>(sorted_);
    // Both steps are stable and the merge prefers the front part, so equal items stay in the order
    // they were added.
    std::stable_sort(added, entries_.end(), less);
    std::inplace_merge(entries_.begin(), added, entries_.end(), less);
    sorted_ = entries_.size();
}

} // namespace store
