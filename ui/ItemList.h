#pragma once

#include <string>
#include <vector>

namespace ui {

enum class Sorting { Unsorted, Sorted };
enum class MultiSelect { None, Simple, Extended };

// The items and selection of a list or combo box. A sorted list keeps its items in the one
// collation of the program (platform::CollateLess). The current index follows its item when
// others are added or removed, and becomes -1 when its item goes.
class ItemList {
public:
    explicit ItemList(Sorting sorting) : sorting_(sorting) {}

    bool Sorted() const { return sorting_ == Sorting::Sorted; }
    int Count() const { return static_cast<int>(items_.size()); }
    // Throws ControlError (invalid property value) outside 0..Count()-1.
    const std::string& Item(int index) const;
    void SetItem(int index, std::string text);

    // Returns the index the item got.
    int Add(std::string text);
    // Inserts at index (0..Count()); a sorted list still sorts the item in.
    int Insert(int index, std::string text);
    void Remove(int index);
    void Clear();

    // -1 when none.
    int Current() const { return current_; }
    void SetCurrent(int index);
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    void ClearSelection();
    int SelectedCount() const;

    // The first item equal to text ignoring case; -1 when none.
    int FindIgnoringCase(const std::string& text) const;

    bool operator==(const ItemList&) const = default;

private:
    void CheckIndex(int index) const;

    Sorting sorting_;
    std::vector<std::string> items_;
    std::vector<bool> selected_;
    int current_ = -1;
};

} // namespace ui
