#pragma once

#include "ui/Control.h"

#include <functional>
#include <vector>

namespace ui {

// A menu of the menu bar (made with the form) or an item of a menu (made with its menu).
// The caption "-" makes a separator. Declare items after their menu, in display order.
//
//     ui::MenuItem mnuFile{*this, "mnuFile", "&File"};
//     ui::MenuItem mnuExit{mnuFile, "mnuExit", "&Exit"};
class MenuItem : public Control {
public:
    MenuItem(Form& form, std::string name, std::string caption);
    MenuItem(MenuItem& menu, std::string name, std::string caption = {});
    ~MenuItem() override;

    // Null for a menu of the menu bar.
    MenuItem* ParentMenu() const { return parentMenu_; }
    const std::vector<MenuItem*>& Items() const { return items_; }
    bool IsSeparator() const { return Caption() == "-"; }

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    // Runs OnClick, as choosing the item does.
    void Click();
    std::function<void()> OnClick;

private:
    void SaveDesignState() override;
    void RestoreDesignState() override;
    MenuItem* parentMenu_ = nullptr;
    std::vector<MenuItem*> items_;
    bool checked_ = false;
    bool designChecked_ = false;
};

} // namespace ui
