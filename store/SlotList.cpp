#include "store/SlotList.h"

#include <algorithm>

namespace store {

namespace {
const std::string kEmpty;
} // namespace

void SlotList::Reset(int capacity) {
    entries_.assign(static_cast<std::size_t>(std::max(capacity, 0)), std::string());
}

const std::string& SlotList::operator()(int index) const {
    if (index < 1 || index > Capacity()) {
        return kEmpty;
    }
    return entries_[static_cast<std::size_t>(index - 1)];
}

bool SlotList::Set(int index, std::string value) {
    if (index < 1 || index > Capacity()) {
        return false;
    }
    entries_[static_cast<std::size_t>(index - 1)] = std::move(value);
    return true;
}

std::span<const std::string> SlotList::Filled() const {
    auto end = std::find_if(entries_.begin(), entries_.end(),
                            [](const std::string& entry) { return entry.empty(); });
    return {entries_.begin(), end};
}

} // namespace store
