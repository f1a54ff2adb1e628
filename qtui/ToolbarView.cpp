/*
 * Shows a toolbar's buttons as the actions of a QToolBar. A sync for Change::Buttons rebuilds the
 * actions when their count differs from the control's, then refreshes text, tooltip, enabled state
 * and visibility. Clicks are posted to the owner as user input. Button numbers start at 1, and
 * actions_ keeps one entry per button in the same order.
 */
#include "qtui/ControlViews.h"
#include "qtui/FormWidget.h"
#include "ui/Toolbar.h"

#include <QIcon>
#include <QPixmap>
#include <QToolBar>

namespace qtui {

namespace {

// Twips are 1/1440 inch, so this is 16 pixels at 96 dots per inch.
constexpr int kIconTwips = 240;

} // namespace

ToolbarView::ToolbarView(FormWidget& owner, ui::Toolbar& toolbar, QWidget* parent)
    : ControlView(owner, toolbar), toolbar_(toolbar), widget_(new QToolBar(parent)) {
    widget_->setMovable(false);
    widget_->setFloatable(false);
    // Buttons as small as the classic image list's, so a view's buttons fit the design width.
    const int icon = owner.Px(kIconTwips);
    widget_->setIconSize(QSize(icon, icon));
}

QWidget* ToolbarView::Widget() const {
    return widget_;
}

void ToolbarView::Rebuild() {
    widget_->clear();
    actions_.clear();
    for (int number = 1; number <= toolbar_.ButtonCount(); ++number) {
        const ui::ToolbarButton& button = toolbar_.Button(number);
        if (button.separator) {
            // A separator takes a slot too; without it, actions_[number - 1] would miss the
            // buttons after it.
            actions_.push_back(widget_->addSeparator());
            continue;
        }
        QAction* action = widget_->addAction(QString::fromStdString(button.key));
        if (!button.image.Empty()) {
            action->setIcon(QIcon(QPixmap(QString::fromStdString(button.image.Location()))));
        }
        QObject::connect(action, &QAction::triggered, widget_, [this, number] {
            owner_.Post(ui::Forms::Source::UserInput, [this, number] {
                // The count is checked when the posted call runs, as the toolbar may have fewer
                // buttons by then than at the click.
                if (number <= toolbar_.ButtonCount()) {
                    toolbar_.ButtonClick(number);
                }
            });
        });
        actions_.push_back(action);
    }
}

void ToolbarView::SyncOwn(ui::Change what) {
    if (what != ui::Change::Buttons) {
        return;
    }
    // actions_ starts empty, so the first sync of a toolbar with buttons builds them here.
    if (static_cast<int>(actions_.size()) != toolbar_.ButtonCount()) {
        Rebuild();
    }
    for (int number = 1; number <= toolbar_.ButtonCount(); ++number) {
        const ui::ToolbarButton& button = toolbar_.Button(number);
        QAction* action = actions_[number - 1];
        // The text shows where the button does not fit (the overflow menu).
        const std::string& shown = button.toolTip.empty() ? button.key : button.toolTip;
        action->setText(QString::fromStdString(shown));
        action->setToolTip(QString::fromStdString(button.toolTip));
        action->setEnabled(button.enabled);
        action->setVisible(button.visible);
    }
}

} // namespace qtui
