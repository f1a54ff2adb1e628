/*
 * Shows a tab control as one widget holding a checkable button and a full-size page for each tab.
 * A click does not switch pages itself: it posts SetTab to the owner, and a sync for Change::Tabs
 * then copies the captions, enabled states and current tab to the buttons and pages. The pages lie
 * over the buttons, so each has a mask that cuts the tab rows out of it.
 */
#include "qtui/ControlViews.h"
#include "qtui/FormWidget.h"
#include "ui/TabControl.h"

#include <QChildEvent>
#include <QRegion>
#include <QToolButton>

namespace qtui {

// A page lies above the tab buttons, so its controls draw where the form places them, also
// over the rows of tabs; elsewhere in the rows the page lets the buttons show and be
// clicked. Its mask follows the controls it holds.
class PageMask : public QObject {
public:
    // The height is a callback because it is asked anew at each Update; the pages are also made
    // before the buttons it is counted from. The page is the QObject parent, so Qt deletes the
    // mask with it.
    PageMask(QWidget& page, std::function<int()> stripHeight)
        : QObject(&page), page_(page), stripHeight_(std::move(stripHeight)) {
        page.installEventFilter(this);
    }

    void Update() {
        // With a strip of 20, a page of 300 by 200 starts as the 180 rows below it; a control at y
        // 5 then adds its own rectangle back.
        QRegion region(page_.rect().adjusted(0, stripHeight_(), 0, 0));
        for (QObject* child : page_.children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            // isHidden asks about the child's own state, so controls on a page that is not current
            // still count.
            if (widget != nullptr && !widget->isHidden()) {
                region += widget->geometry();
            }
        }
        page_.setMask(region);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (watched == &page_) {
                // Qt can send ChildAdded while the child is still being constructed. Watching the
                // child brings the mask up to date with its later moves, resizes and shows.
                static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
            }
            Update();
            break;
        case QEvent::ChildRemoved:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Update();
            break;
        default:
            break;
        }
        // False lets the event go on to its receiver; true would swallow it.
        return false;
    }

private:
    QWidget& page_;
    std::function<int()> stripHeight_;
};

TabControlView::TabControlView(FormWidget& owner, ui::TabControl& tabs, QWidget* parent)
    : ControlView(owner, tabs), tabs_(tabs), widget_(new QWidget(parent)) {
    widget_->setAutoFillBackground(true);
    for (int tab = 0; tab < tabs.Tabs(); ++tab) {
        auto* page = new QWidget(widget_);
        masks_.push_back(new PageMask(*page, [this] { return StripHeight(); }));
        pages_.push_back(page);
    }
    for (int tab = 0; tab < tabs.Tabs(); ++tab) {
        auto* button = new QToolButton(widget_);
        button->setCheckable(true);
        button->setAutoRaise(false);
        QObject::connect(button, &QToolButton::clicked, button, [this, tab] {
            // Qt has already toggled the clicked button, so a click on the current tab could leave
            // it unchecked; the second function sets the check marks from the control again.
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

int TabControlView::StripHeight() const {
    const int perRow = std::max(1, tabs_.TabsPerRow());
    // Rounds up: 7 tabs at 3 per row give (7 + 2) / 3 = 3 rows, and no tabs give 0.
    const int rows = (static_cast<int>(buttons_.size()) + perRow - 1) / perRow;
    return rows * owner_.Px(tabs_.TabHeight());
}

void TabControlView::SyncGeometry() {
    // The base goes first, since the layout below reads the widget's width.
    ControlView::SyncGeometry();
    const int perRow = std::max(1, tabs_.TabsPerRow());
    const int rowHeight = owner_.Px(tabs_.TabHeight());
    const int width = widget_->width();
    for (int tab = 0; tab < static_cast<int>(buttons_.size()); ++tab) {
        const int row = tab / perRow;
        const int column = tab % perRow;
        // Taking both edges from the full width leaves no gaps: 100 pixels for 3 columns give
        // edges 0, 33, 66 and 100.
        const int left = width * column / perRow;
        const int right = width * (column + 1) / perRow;
        buttons_[tab]->setGeometry(left, row * rowHeight, right - left, rowHeight);
    }
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        pages_[page]->setGeometry(widget_->rect());
        pages_[page]->raise();
        // The strip height can change while the page keeps its size, and then no resize event
        // would refresh the mask.
        masks_[page]->Update();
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
