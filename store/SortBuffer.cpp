#include "store/SortBuffer.h"

#include "platform/Case.h"

#include <algorithm>

namespace store {

void SortBuffer::Add(std::string item) {
    auto place = std::upper_bound(
        items_.begin(), items_.end(), item,
        [](const std::string& a, const std::string& b) { return platform::CollateLess(a, b); });
    items_.insert(place, std::move(item));
}

} // namespace store
