/*
 * Maps 1-based indexes onto a vector that grows only as far as the highest entry stored. Reads
 * outside it give an empty string and writes outside the capacity are refused, so callers can run
 * past either end. An empty entry set in the middle hides those after it from Filled, though they
 * can still be read by index.
 */
#include "store/SlotList.h"

#include <algorithm>

namespace store {

namespace {
// Reads return a reference, so the empty answer needs a string that outlives the call.
const std::string kEmpty;
} // namespace

void SlotList::Reset(int capacity) {
    capacity_ = std::max(capacity, 0);
    entries_.clear();
}

const std::string& SlotList::operator()(int index) const {
    if (index < 1 || index > static_cast<int>(entries_.size())) {
        return kEmpty;
    }
    return entries_[static_cast<std::size_t>(index - 1)];
}

bool SlotList::Set(int index, std::string value) {
    if (index < 1 || index > capacity_) {
        return false;
    }
    const auto slot = static_cast<std::size_t>(index - 1);
    if (slot >= entries_.size()) {
        // An entry beyond the stored ones already reads as empty, so storing an empty one succeeds
        // without growing the list.
        if (value.empty()) {
            return true;
        }
        // Entries skipped over become empty: Set(3, "x") on a new list leaves 1 and 2 empty, and
        // Filled then yields nothing.
        entries_.resize(slot + 1);
    }
    entries_[slot] = std::move(value);
    return true;
}

void SlotList::AssignFrom(const SlotList& other) {
    // The capacity stays this list's own; entries of a longer list beyond it are dropped.
    const auto kept = std::min(other.entries_.size(), static_cast<std::size_t>(capacity_));
    entries_.assign(other.entries_.begin(), other.entries_.begin() + static_cast<long>(kept));
}

void SlotList::Assign(std::vector<std::string> values) {
    if (values.size() > static_cast<std::size_t>(capacity_)) {
        values.resize(static_cast<std::size_t>(capacity_));
    }
    entries_ = std::move(values);
}

std::span<const std::string> SlotList::Filled() const {
    auto end = std::find_if(entries_.begin(), entries_.end(),
                            [](const std::string& entry) { return entry.empty(); });
    return {entries_.begin(), end};
}

} // namespace store
