/*
 * Keeps three things in step: the item texts, one selection flag per item, and the current index.
 * Insertions and removals edit both vectors at the same position and then adjust the current
 * index, so it goes on naming the same item. Index checks come before any change, so a rejected
 * index leaves the list as it was.
 */
#include "ui/ItemList.h"

#include "platform/Case.h"
#include "ui/ControlError.h"

#include <algorithm>

namespace ui {

void ItemList::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) {
        throw ControlError(ControlError::kInvalidPropertyValue, "Invalid property array index");
    }
}

const std::string& ItemList::Item(int index) const {
    CheckIndex(index);
    return items_[index];
}

void ItemList::SetItem(int index, std::string text) {
    CheckIndex(index);
    items_[index] = std::move(text);
}

int ItemList::Add(std::string text) {
    return Insert(Count(), std::move(text));
}

int ItemList::Insert(int index, std::string text) {
    if (index < 0 || index > Count()) {
        throw ControlError(ControlError::kInvalidPropertyValue, "Invalid property array index");
    }
    if (Sorted()) {
        // The search places a new item after those that collate equal, so equal items stay in
        // order of arrival. The index passed in is replaced, but it still had to be in range.
        auto place = std::upper_bound(
            items_.begin(), items_.end(), text,
            [](const std::string& a, const std::string& b) { return platform::CollateLess(a, b); });
        index = static_cast<int>(place - items_.begin());
    }
    items_.insert(items_.begin() + index, std::move(text));
    selected_.insert(selected_.begin() + index, false);
    // With current_ at 2, an insert at 2 or below moves it to 3, while an insert at 3 leaves it.
    // No current item (-1) is below any valid index and stays -1.
    if (current_ >= index) {
        ++current_;
    }
    return index;
}

void ItemList::Remove(int index) {
    CheckIndex(index);
    items_.erase(items_.begin() + index);
    selected_.erase(selected_.begin() + index);
    if (current_ == index) {
        current_ = -1;
    } else if (current_ > index) {
        --current_;
    }
}

void ItemList::Clear() {
    items_.clear();
    selected_.clear();
    current_ = -1;
}

void ItemList::SetCurrent(int index) {
    if (index != -1) {
        CheckIndex(index);
    }
    current_ = index;
}

bool ItemList::Selected(int index) const {
    CheckIndex(index);
    return selected_[index];
}

void ItemList::SetSelected(int index, bool selected) {
    CheckIndex(index);
    selected_[index] = selected;
}

void ItemList::ClearSelection() {
    std::fill(selected_.begin(), selected_.end(), false);
}

int ItemList::SelectedCount() const {
    return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

int ItemList::FindIgnoringCase(const std::string& text) const {
    for (int i = 0; i < Count(); ++i) {
        if (platform::EqualsIgnoringCase(items_[i], text)) {
            return i;
        }
    }
    return -1;
}

} // namespace ui
