/*
 * Combines an ItemList, which holds the items and the current index, with a separately stored
 * text. SyncTextToCurrent carries a change of item into the text, and SetText looks up the item
 * for a text. The style decides what happens without a match: a drop-down list may hold only an
 * item or nothing, while an editable box keeps its text.
 */
#include "ui/ComboBox.h"

#include "ui/ControlError.h"

namespace ui {

ComboBox::ComboBox(Form& form, std::string name, Rect geometry, ComboStyle style, Sorting sorting)
    : Control(form, ControlKind::ComboBox, std::move(name), geometry), style_(style),
      items_(sorting), designItems_(sorting) {}

int ComboBox::AddItem(std::string text) {
    const int index = items_.Add(std::move(text));
    Changed(Change::Items);
    return index;
}

int ComboBox::InsertItem(int index, std::string text) {
    const int at = items_.Insert(index, std::move(text));
    Changed(Change::Items);
    return at;
}

void ComboBox::RemoveItem(int index) {
    items_.Remove(index);
    // The removed item may have been the current one. An editable box keeps its text regardless.
    if (style_ == ComboStyle::DropDownList) {
        SyncTextToCurrent();
    }
    Changed(Change::Items);
}

void ComboBox::Clear() {
    items_.Clear();
    if (style_ == ComboStyle::DropDownList) {
        text_.clear();
    }
    Changed(Change::Items);
}

void ComboBox::SetList(int index, std::string text) {
    items_.SetItem(index, std::move(text));
    if (index == ListIndex()) {
        SyncTextToCurrent();
    }
    Changed(Change::Items);
}

void ComboBox::SetListIndex(int index) {
    items_.SetCurrent(index);
    SyncTextToCurrent();
    Changed(Change::Selection);
    if (OnClick) {
        OnClick();
    }
}

void ComboBox::SetText(std::string text) {
    if (style_ == ComboStyle::DropDownList) {
        // The item's own spelling wins: with an item "Red", setting "red" shows "Red". This path
        // runs OnClick, not OnChange.
        const int index = items_.FindIgnoringCase(text);
        if (index < 0) {
            throw ControlError(ControlError::kTextNotInList, "'Text' property is read-only");
        }
        SetListIndex(index);
        return;
    }
    // Done before the comparison, so the index is refreshed even when the text stays the same, for
    // example after a matching item was added.
    items_.SetCurrent(items_.FindIgnoringCase(text));
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    Changed(Change::Text);
    if (OnChange) {
        OnChange();
    }
}

// Without a current item, an editable box is left alone, as its text need not match any item.
void ComboBox::SyncTextToCurrent() {
    if (ListIndex() >= 0) {
        text_ = items_.Item(ListIndex());
    } else if (style_ == ComboStyle::DropDownList) {
        text_.clear();
    }
}

void ComboBox::SaveDesignState() {
    Control::SaveDesignState();
    designItems_ = items_;
    designText_ = text_;
}

void ComboBox::RestoreDesignState() {
    Control::RestoreDesignState();
    // Items and text are restored together and directly, so they still agree and neither handler
    // runs.
    items_ = designItems_;
    text_ = designText_;
}

} // namespace ui
