#include "store/SortBuffer.h"

#include "platform/Case.h"

#include <algorithm>

namespace store {

void SortBuffer::SortAdded() const {
    if (sorted_ == items_.size()) {
        return;
    }
    const auto less = [](const std::string& a, const std::string& b) {
        return platform::CollateLess(a, b);
    };
    const auto added = items_.begin() + static_cast<long>(sorted_);
    std::stable_sort(added, items_.end(), less);
    std::inplace_merge(items_.begin(), added, items_.end(), less);
    sorted_ = items_.size();
}

} // namespace store
