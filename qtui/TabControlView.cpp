#include "qtui/ControlViews.h"
#include "qtui/FormWidget.h"
#include "ui/TabControl.h"

#include <QToolButton>

namespace qtui {

TabControlView::TabControlView(FormWidget& owner, ui::TabControl& tabs, QWidget* parent)
    : ControlView(owner, tabs), tabs_(tabs), widget_(new QWidget(parent)) {
    widget_->setAutoFillBackground(true);
    for (int tab = 0; tab < tabs.Tabs(); ++tab) {
        auto* page = new QWidget(widget_);
        pages_.push_back(page);
    }
    for (int tab = 0; tab < tabs.Tabs(); ++tab) {
        auto* button = new QToolButton(widget_);
        button->setCheckable(true);
        button->setAutoRaise(false);
        QObject::connect(button, &QToolButton::clicked, button, [this, tab] {
            owner_.Post(
                ui::Forms::Source::UserInput, [this, tab] { tabs_.SetTab(tab); },
                [this] { Sync(ui::Change::Tabs); });
        });
        buttons_.push_back(button);
    }
}

QWidget* TabControlView::Widget() const {
    return widget_;
}

QWidget* TabControlView::Page(int page) const {
    return page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[page] : nullptr;
}

void TabControlView::SyncGeometry() {
    ControlView::SyncGeometry();
    const int perRow = std::max(1, tabs_.TabsPerRow());
    const int rowHeight = owner_.Px(tabs_.TabHeight());
    const int width = widget_->width();
    for (int tab = 0; tab < static_cast<int>(buttons_.size()); ++tab) {
        const int row = tab / perRow;
        const int column = tab % perRow;
        const int left = width * column / perRow;
        const int right = width * (column + 1) / perRow;
        buttons_[tab]->setGeometry(left, row * rowHeight, right - left, rowHeight);
        buttons_[tab]->raise();
    }
    for (QWidget* page : pages_) {
        page->setGeometry(widget_->rect());
    }
}

void TabControlView::SyncOwn(ui::Change what) {
    if (what != ui::Change::Tabs) {
        return;
    }
    for (int tab = 0; tab < static_cast<int>(buttons_.size()); ++tab) {
        buttons_[tab]->setText(QString::fromStdString(tabs_.TabCaption(tab)));
        buttons_[tab]->setEnabled(tabs_.TabEnabled(tab));
        buttons_[tab]->setChecked(tab == tabs_.Tab());
        pages_[tab]->setVisible(tab == tabs_.Tab());
    }
}

} // namespace qtui
