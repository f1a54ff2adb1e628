/*
 * Carries changes of a model control to its Qt widget. Sync draws the shared properties itself and
 * passes the remaining changes, and some shared ones as well, to the kind's SyncOwn. SyncAll runs
 * through both groups to bring a view fully up to date.
 */
#include "qtui/ControlView.h"

#include "qtui/Fonts.h"
#include "qtui/FormWidget.h"

#include <QPalette>

namespace qtui {

namespace {

QColor ToQColor(const ui::Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

void ControlView::SyncAll() {
    for (ui::Change what : {ui::Change::Geometry, ui::Change::Enabled, ui::Change::Visible,
                            ui::Change::ToolTip, ui::Change::Appearance}) {
        Sync(what);
    }
    // These changes have no shared part, so they go straight to the kind's own drawing.
    for (ui::Change what : {ui::Change::Caption, ui::Change::Text, ui::Change::Items,
                            ui::Change::Selection, ui::Change::Value, ui::Change::Picture,
                            ui::Change::Tabs, ui::Change::Buttons, ui::Change::Interval}) {
        SyncOwn(what);
    }
}

void ControlView::Sync(ui::Change what) {
    // The guard puts back the earlier flag value on leaving, so a nested Sync does not clear it
    // for the outer one.
    SyncGuard guard(syncing_);
    QWidget* widget = Widget();
    switch (what) {
    case ui::Change::Geometry:
    // A new container alters both the parent and the rectangle relative to it, and SyncGeometry
    // sets both.
    case ui::Change::Container:
        SyncGeometry();
        break;
    case ui::Change::Enabled:
        if (widget != nullptr) {
            widget->setEnabled(control_.Enabled());
        }
        SyncOwn(what);
        break;
    case ui::Change::Visible:
        if (widget != nullptr) {
            widget->setVisible(control_.Visible());
        }
        SyncOwn(what);
        break;
    case ui::Change::ToolTip:
        if (widget != nullptr) {
            widget->setToolTip(QString::fromStdString(control_.ToolTipText()));
        }
        break;
    case ui::Change::Appearance:
        SyncAppearance();
        SyncOwn(what);
        break;
    default:
        SyncOwn(what);
        break;
    }
}

void ControlView::SyncGeometry() {
    QWidget* widget = Widget();
    if (widget == nullptr) {
        return;
    }
    QWidget* container = owner_.ContainerOf(control_);
    if (widget->parentWidget() != container) {
        widget->setParent(container);
        // Qt hides a widget when its parent changes, so the model's visibility has to be applied
        // again.
        widget->setVisible(control_.Visible());
    }
    widget->setGeometry(owner_.PxRect(control_.Geometry()));
}

void ControlView::SyncAppearance() {
    QWidget* widget = Widget();
    if (widget == nullptr) {
        return;
    }
    widget->setFont(ToQFont(control_.Font()));
    QPalette palette = widget->palette();
    if (const auto& fore = control_.ForeColor()) {
        // Widget kinds take their colours from different roles, such as Text for edit fields and
        // ButtonText for buttons, so the colour is set for all three.
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(role, ToQColor(*fore));
        }
    }
    if (const auto& back = control_.BackColor()) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            palette.setColor(role, ToQColor(*back));
        }
    }
    widget->setPalette(palette);
}

} // namespace qtui
