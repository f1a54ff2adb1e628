#pragma once

#include <QPointer>
#include <map>

class QAction;
class QMenuBar;
class QWidget;

namespace ui {
class Control;
class MenuItem;
} // namespace ui

namespace qtui {

class FormWidget;

// The menu bar of a form: a menu per top menu, an action per item, separators where the
// caption is "-". Choosing an item runs its Click through the form's dispatch.
class MenuBarView {
public:
    MenuBarView(FormWidget& owner, QMenuBar& bar);

    void Sync(const ui::Control& item);
    QAction* ActionOf(const ui::Control& item) const;
    // The item is gone: its action is hidden and forgotten.
    void Forget(const ui::Control& item);

private:
    void Add(ui::MenuItem& item, QWidget* menu);

    FormWidget& owner_;
    QMenuBar& bar_;
    std::map<const ui::Control*, QPointer<QAction>> actions_;
};

} // namespace qtui
