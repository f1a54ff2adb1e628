#pragma once

#include "ui/Control.h"
#include "ui/ItemList.h"

#include <functional>

namespace ui {

// DropDownList: the text is always one of the items (or empty). Editable: any text.
enum class ComboStyle { DropDownList, Editable };

// A combo box. Setting the current index from code runs OnClick at once, even when it does
// not change. Setting the text of a drop-down list selects the item that matches ignoring
// case (and runs OnClick); a text that matches none throws ControlError 383.
class ComboBox : public Control {
public:
    ComboBox(Form& form, std::string name, Rect geometry,
             ComboStyle style = ComboStyle::DropDownList, Sorting sorting = Sorting::Unsorted);

    ComboStyle Style() const { return style_; }
    bool Sorted() const { return items_.Sorted(); }

    int AddItem(std::string text);
    int InsertItem(int index, std::string text);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return items_.Count(); }
    const std::string& List(int index) const { return items_.Item(index); }
    void SetList(int index, std::string text);
    int FindItem(const std::string& text) const { return items_.FindIgnoringCase(text); }

    int ListIndex() const { return items_.Current(); }
    void SetListIndex(int index);

    const std::string& Text() const { return text_; }
    // Editable: sets the text and runs OnChange when it changed; the current index becomes
    // the item that matches ignoring case, or -1.
    void SetText(std::string text);

    // The user's choice from the drop-down; runs OnClick.
    void UserSelect(int index) { SetListIndex(index); }
    // The user's typing in an editable box; runs OnChange.
    void UserEdited(std::string text) { SetText(std::move(text)); }

    const ItemList& Items() const { return items_; }

    std::function<void()> OnClick;
    std::function<void()> OnChange;

private:
    void SyncTextToCurrent();
    void SaveDesignState() override;
    void RestoreDesignState() override;

    ComboStyle style_;
    ItemList items_;
    std::string text_;
    ItemList designItems_;
    std::string designText_;
};

} // namespace ui
