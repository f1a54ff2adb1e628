/*
 * Forwards list edits to an ItemList and then reports them through Changed. A selection set from
 * code ends in SelectionChanged, which reports first and runs OnClick last, so the handler sees
 * the new state. A selection coming from the view enters through UserSelect, which runs OnClick
 * without calling Changed.
 */
#include "ui/ListBox.h"

namespace ui {

ListBox::ListBox(Form& form, std::string name, Rect geometry, Sorting sorting,
                 ui::MultiSelect multiSelect)
    : Control(form, ControlKind::ListBox, std::move(name), geometry), multiSelect_(multiSelect),
      items_(sorting), designItems_(sorting) {}

int ListBox::AddItem(std::string text) {
    const int index = items_.Add(std::move(text));
    Changed(Change::Items);
    return index;
}

int ListBox::InsertItem(int index, std::string text) {
    const int at = items_.Insert(index, std::move(text));
    Changed(Change::Items);
    return at;
}

void ListBox::RemoveItem(int index) {
    items_.Remove(index);
    Changed(Change::Items);
}

void ListBox::Clear() {
    items_.Clear();
    Changed(Change::Items);
}

void ListBox::SetList(int index, std::string text) {
    items_.SetItem(index, std::move(text));
    Changed(Change::Items);
}

void ListBox::SetListIndex(int index) {
    // A bad index throws here, before the old selection is cleared, so a failed call changes
    // nothing.
    items_.SetCurrent(index);
    items_.ClearSelection();
    if (index >= 0) {
        items_.SetSelected(index, true);
    }
    SelectionChanged();
}

void ListBox::SetSelected(int index, bool selected) {
    if (multiSelect_ == ui::MultiSelect::None) {
        // Without multi-select, deselecting has an effect only on the current item. With item 2
        // current, deselecting 2 passes -1, while deselecting 1 passes 2 again, which still runs
        // OnClick.
        SetListIndex(selected ? index : (index == ListIndex() ? -1 : ListIndex()));
        return;
    }
    items_.SetSelected(index, selected);
    // The item becomes current even when it is being deselected.
    items_.SetCurrent(index);
    SelectionChanged();
}

std::string ListBox::Text() const {
    return ListIndex() >= 0 ? items_.Item(ListIndex()) : std::string();
}

void ListBox::UserSelect(const std::vector<int>& selected, int current) {
    items_.ClearSelection();
    for (int index : selected) {
        items_.SetSelected(index, true);
    }
    items_.SetCurrent(current);
    if (OnClick) {
        OnClick();
    }
}

void ListBox::SelectionChanged() {
    Changed(Change::Selection);
    if (OnClick) {
        OnClick();
    }
}

void ListBox::DblClick() {
    if (OnDblClick) {
        OnDblClick();
    }
}

void ListBox::KeyDown(int keyCode, int shift) {
    if (OnKeyDown) {
        OnKeyDown(keyCode, shift);
    }
}

void ListBox::KeyPress(int keyAscii) {
    if (OnKeyPress) {
        OnKeyPress(keyAscii);
    }
}

void ListBox::SaveDesignState() {
    Control::SaveDesignState();
    // The copy takes in the items, their selection flags and the current index together.
    designItems_ = items_;
}

void ListBox::RestoreDesignState() {
    Control::RestoreDesignState();
    items_ = designItems_;
}

} // namespace ui
