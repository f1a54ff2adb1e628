/*
 * Builds one Qt action for each item of a form's menu tree at construction and keeps a map from
 * item to action. Sync and Forget find the action again through that map, and a chosen action
 * posts the item's Click to the owning form.
 */
#include "qtui/MenuBarView.h"

#include "qtui/Fonts.h"
#include "qtui/FormWidget.h"
#include "ui/MenuItem.h"

#include <QMenu>
#include <QMenuBar>

namespace qtui {

MenuBarView::MenuBarView(FormWidget& owner, QMenuBar& bar) : owner_(owner), bar_(bar) {
    for (ui::MenuItem* menu : owner.Model().TopMenus()) {
        Add(*menu, &bar_);
    }
}

void MenuBarView::Add(ui::MenuItem& item, QWidget* parent) {
    QAction* action = nullptr;
    if (item.IsSeparator()) {
        action = new QAction(parent);
        action->setSeparator(true);
    } else if (!item.Items().empty() || item.ParentMenu() == nullptr) {
        // A top menu without items also comes here, so the bar shows it as a menu and not as a
        // plain action.
        auto* menu = new QMenu(QString::fromStdString(item.Caption()), parent);
        for (ui::MenuItem* child : item.Items()) {
            Add(*child, menu);
        }
        action = menu->menuAction();
    } else {
        action = new QAction(QString::fromStdString(item.Caption()), parent);
        QObject::connect(action, &QAction::triggered, action, [this, &item] {
            owner_.Post(ui::Forms::Source::UserInput, [&item] { item.Click(); });
        });
    }
    parent->addAction(action);
    // Stored before Sync, which looks the action up in this map and would otherwise return without
    // setting anything.
    actions_[&item] = action;
    Sync(item);
}

void MenuBarView::Sync(const ui::Control& control) {
    QAction* action = ActionOf(control);
    if (action == nullptr) {
        return;
    }
    const auto& item = static_cast<const ui::MenuItem&>(control);
    // A hidden menu takes no access key: Qt would still open it by its letter.
    if (!item.IsSeparator()) {
        action->setText(item.Visible() ? QString::fromStdString(item.Caption())
                                       : WithoutAccessKeys(item.Caption()));
    }
    action->setEnabled(item.Enabled());
    action->setVisible(item.Visible());
    // Once checkable, an action stays so: an item that was checked and is now unchecked keeps its
    // check column.
    action->setCheckable(item.Checked() || action->isCheckable());
    action->setChecked(item.Checked());
}

QAction* MenuBarView::ActionOf(const ui::Control& item) const {
    const auto found = actions_.find(&item);
    // Null both for an item the map lacks and for an action Qt has already deleted.
    return found == actions_.end() ? nullptr : found->second.data();
}

} // namespace qtui

namespace qtui {

void MenuBarView::Forget(const ui::Control& item) {
    if (QAction* action = ActionOf(item)) {
        action->setVisible(false);
    }
    actions_.erase(&item);
}

} // namespace qtui
