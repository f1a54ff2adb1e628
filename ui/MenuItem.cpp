/*
 * Links menus and their items by raw pointers in both directions: an item adds itself to its menu
 * on construction, and the destructor undoes the link from either side. A menu and its items can
 * therefore be destroyed in any order without leaving a dangling pointer.
 */
#include "ui/MenuItem.h"

#include <algorithm>

namespace ui {

MenuItem::MenuItem(Form& form, std::string name, std::string caption)
    : Control(form, ControlKind::MenuItem, std::move(name), {}, std::move(caption)) {}

MenuItem::MenuItem(MenuItem& menu, std::string name, std::string caption)
    : Control(menu.Parent(), ControlKind::MenuItem, std::move(name), {}, std::move(caption)),
      parentMenu_(&menu) {
    menu.items_.push_back(this);
}

MenuItem::~MenuItem() {
    if (parentMenu_ != nullptr) {
        std::erase(parentMenu_->items_, this);
    }
    // Items are not owned, only detached.
    for (MenuItem* item : items_) {
        item->parentMenu_ = nullptr;
    }
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    Changed(Change::Value);
}

void MenuItem::Click() {
    if (OnClick) {
        OnClick();
    }
}

void MenuItem::SaveDesignState() {
    Control::SaveDesignState();
    designChecked_ = checked_;
}

void MenuItem::RestoreDesignState() {
    Control::RestoreDesignState();
    checked_ = designChecked_;
}

} // namespace ui
