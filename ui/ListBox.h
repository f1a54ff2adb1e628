#pragma once

#include "ui/Control.h"
#include "ui/ItemList.h"

#include <functional>
#include <vector>

namespace ui {

// Key codes of KeyDown, as the program tests them.
inline constexpr int kKeyDelete = 46;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;

// A list box. Setting the current index or an item's selection from code runs OnClick at
// once, even when nothing changes; so does the user's selection. Indexes are 0-based; -1 is
// no current item. A sorted list keeps the program's one collation.
class ListBox : public Control {
public:
    ListBox(Form& form, std::string name, Rect geometry, Sorting sorting = Sorting::Unsorted,
            ui::MultiSelect multiSelect = ui::MultiSelect::None);

    bool Sorted() const { return items_.Sorted(); }
    ui::MultiSelect MultiSelect() const { return multiSelect_; }

    // Returns the index the item got (the new index).
    int AddItem(std::string text);
    int InsertItem(int index, std::string text);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return items_.Count(); }
    const std::string& List(int index) const { return items_.Item(index); }
    void SetList(int index, std::string text);

    int ListIndex() const { return items_.Current(); }
    // Makes index current and, in a multi-select list, the only selected item; runs OnClick.
    void SetListIndex(int index);
    bool Selected(int index) const { return items_.Selected(index); }
    // Runs OnClick.
    void SetSelected(int index, bool selected);
    int SelCount() const { return items_.SelectedCount(); }
    // The current item's text; empty when none.
    std::string Text() const;
    // The first item equal to text ignoring case; -1 when none.
    int FindItem(const std::string& text) const { return items_.FindIgnoringCase(text); }

    // The user's selection from the view: the selected indexes and the current one; runs
    // OnClick.
    void UserSelect(const std::vector<int>& selected, int current);

    // Run the handlers, as the user's input does.
    void DblClick();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);

    const ItemList& Items() const { return items_; }

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(int keyCode, int shift)> OnKeyDown;
    std::function<void(int keyAscii)> OnKeyPress;

private:
    void SelectionChanged();
    void SaveDesignState() override;
    void RestoreDesignState() override;

    ui::MultiSelect multiSelect_;
    ItemList items_;
    ItemList designItems_;
};

} // namespace ui
