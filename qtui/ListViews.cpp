/*
 * Shows list boxes, combo boxes, drive lists and directory lists as Qt widgets and reports the
 * user's choices to the model. Signals go through FormWidget::Post, and since the widget already
 * shows the new choice by then, a refusal callback syncs it back to the model where one is given.
 * In the other direction SyncOwn copies items, selection or text from the model: list and combo
 * boxes rebuild their items in a queued call, drives and directories at once. A row number may be
 * out of date when its handler runs, so handlers that use one check it against the model first.
 */
#include "qtui/ControlViews.h"
#include "qtui/FormWidget.h"
#include "qtui/Keys.h"
#include "ui/ComboBox.h"
#include "ui/DirListBox.h"
#include "ui/DriveListBox.h"
#include "ui/ListBox.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

namespace qtui {

namespace {

using Source = ui::Forms::Source;

// Passes a list's key presses to its KeyDown and KeyPress handlers, then lets the list
// handle them too. Enter and Esc go to the form's default and cancel buttons when it has them.
class KeyForwarder : public QObject {
public:
    KeyForwarder(FormWidget& owner, ui::ListBox& list, QObject* parent)
        : QObject(parent), owner_(owner), list_(list) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A key taken for a dialog button stops here, so neither the list nor its handlers see it.
        // Without such a button it goes on like other keys.
        if (owner_.TakeDialogKey(key)) {
            return true;
        }
        const int code = KeyCodeOf(key);
        const int shift = ShiftStateOf(key);
        const int ascii = KeyAsciiOf(key);
        // Both calls are queued, so they run after the list has handled the key itself, and
        // KeyDown runs before KeyPress.
        if (code != 0) {
            owner_.Post(Source::UserInput, [this, code, shift] { list_.KeyDown(code, shift); });
        }
        if (ascii != 0) {
            owner_.Post(Source::UserInput, [this, ascii] { list_.KeyPress(ascii); });
        }
        return false;
    }

private:
    FormWidget& owner_;
    ui::ListBox& list_;
};

QStringList TextsOf(const ui::ItemList& items) {
    QStringList texts;
    for (int i = 0; i < items.Count(); ++i) {
        texts << QString::fromStdString(items.Item(i));
    }
    return texts;
}

} // namespace

ListBoxView::ListBoxView(FormWidget& owner, ui::ListBox& list, QWidget* parent)
    : ControlView(owner, list), list_(list), widget_(new QListWidget(parent)) {
    switch (list.MultiSelect()) {
    case ui::MultiSelect::None:
        widget_->setSelectionMode(QAbstractItemView::SingleSelection);
        break;
    case ui::MultiSelect::Simple:
        widget_->setSelectionMode(QAbstractItemView::MultiSelection);
        break;
    case ui::MultiSelect::Extended:
        widget_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        break;
    }
    // The forwarder is a child of the widget and is deleted with it.
    widget_->installEventFilter(new KeyForwarder(owner, list, widget_));
    QObject::connect(widget_, &QListWidget::itemSelectionChanged, widget_, [this] {
        // Changes made while the model's state is being copied in are not reported back as the
        // user's.
        if (!syncing_) {
            UserSelectionChanged();
        }
    });
    QObject::connect(widget_, &QListWidget::itemDoubleClicked, widget_,
                     [this] { owner_.Post(Source::UserInput, [this] { list_.DblClick(); }); });
}

QWidget* ListBoxView::Widget() const {
    return widget_;
}

void ListBoxView::UserSelectionChanged() {
    std::vector<int> selected;
    for (const QModelIndex& index : widget_->selectionModel()->selectedRows()) {
        selected.push_back(index.row());
    }
    // Qt gives the selected rows in no fixed order; the model gets them ascending.
    std::sort(selected.begin(), selected.end());
    const int current = widget_->currentRow();
    // The count goes along to tell whether the rows still fit. If rows 2 and 5 were chosen among 8
    // items and the model holds 7 when the handler runs, the choice is dropped.
    const int count = widget_->count();
    owner_.Post(
        Source::UserInput,
        [this, selected, current, count] {
            if (count == list_.ListCount()) {
                list_.UserSelect(selected, current);
            }
        },
        [this] { Sync(ui::Change::Selection); });
}

// Lists are filled item by item (thousands for a large package); the widget is rebuilt once
// control is back in the event loop instead of after every item.
void ListBoxView::SyncOwn(ui::Change what) {
    // The first item change queues a rebuild and the others find it pending, so 3000 additions
    // cost one rebuild. Selection changes are skipped meanwhile, because the rebuild ends with
    // SyncSelection. The widget is the context of the queued call, which is dropped if the widget
    // goes first.
    if (what == ui::Change::Items && !rebuildPending_) {
        rebuildPending_ = true;
        QMetaObject::invokeMethod(
            widget_, [this] { Rebuild(); }, Qt::QueuedConnection);
    } else if (what == ui::Change::Selection && !rebuildPending_) {
        SyncSelection();
    }
}

void ListBoxView::Rebuild() {
    // This runs straight from the event loop, so it raises syncing_ itself; clearing and selecting
    // would otherwise pass for the user's doing.
    SyncGuard guard(syncing_);
    rebuildPending_ = false;
    widget_->clear();
    widget_->addItems(TextsOf(list_.Items()));
    SyncSelection();
}

void ListBoxView::SyncSelection() {
    widget_->clearSelection();
    // Relies on the widget holding the same rows as the model, which is why SyncOwn does not come
    // here while a rebuild is pending.
    for (int i = 0; i < list_.ListCount(); ++i) {
        if (list_.Selected(i)) {
            widget_->item(i)->setSelected(true);
        }
    }
    if (list_.ListIndex() >= 0) {
        // NoUpdate moves the current row without touching the selection just copied, which a plain
        // setCurrentRow would change.
        widget_->setCurrentRow(list_.ListIndex(), QItemSelectionModel::NoUpdate);
        widget_->scrollToItem(widget_->item(list_.ListIndex()));
    }
}

ComboBoxView::ComboBoxView(FormWidget& owner, ui::ComboBox& combo, QWidget* parent)
    : ControlView(owner, combo), combo_(combo), widget_(new QComboBox(parent)) {
    widget_->setEditable(combo.Style() == ui::ComboStyle::Editable);
    // Items come from the model alone, so Enter in the edit field must not add the typed text as a
    // new one.
    widget_->setInsertPolicy(QComboBox::NoInsert);
    // The activated signal comes from the user's picks and not from setCurrentIndex, so it needs
    // no test of syncing_.
    QObject::connect(widget_, &QComboBox::activated, widget_, [this](int index) {
        owner_.Post(
            Source::UserInput,
            [this, index] {
                if (index < combo_.ListCount()) {
                    combo_.UserSelect(index);
                }
            },
            [this] { Sync(ui::Change::Selection); });
    });
    // Only an editable combo box has a line edit. Its textEdited signal is not sent for text set
    // by the program, so SyncCurrent causes no report.
    if (widget_->lineEdit() != nullptr) {
        QObject::connect(widget_->lineEdit(), &QLineEdit::textEdited, widget_,
                         [this](const QString& text) {
                             owner_.Post(
                                 Source::UserInput,
                                 [this, typed = text.toStdString()] { combo_.UserEdited(typed); },
                                 [this] { Sync(ui::Change::Text); });
                         });
    }
}

QWidget* ComboBoxView::Widget() const {
    return widget_;
}

void ComboBoxView::SyncOwn(ui::Change what) {
    if (what == ui::Change::Items && !rebuildPending_) {
        rebuildPending_ = true;
        QMetaObject::invokeMethod(
            widget_, [this] { Rebuild(); }, Qt::QueuedConnection);
    } else if ((what == ui::Change::Selection || what == ui::Change::Text) && !rebuildPending_) {
        SyncCurrent();
    }
}

void ComboBoxView::Rebuild() {
    SyncGuard guard(syncing_);
    rebuildPending_ = false;
    widget_->clear();
    widget_->addItems(TextsOf(combo_.Items()));
    SyncCurrent();
}

void ComboBoxView::SyncCurrent() {
    // The index goes first because setting it also changes the edit field, to the item's text or
    // to nothing for -1. Done the other way round it would wipe out typed text that matches no
    // item.
    widget_->setCurrentIndex(combo_.ListIndex());
    if (widget_->isEditable()) {
        widget_->setEditText(QString::fromStdString(combo_.Text()));
    }
}

DriveListBoxView::DriveListBoxView(FormWidget& owner, ui::DriveListBox& drives, QWidget* parent)
    : ControlView(owner, drives), drives_(drives), widget_(new QComboBox(parent)) {
    QObject::connect(widget_, &QComboBox::activated, widget_, [this](int index) {
        // The drive's text is read now, while the index still fits the widget, so the handler
        // needs no check of a row.
        owner_.Post(
            Source::UserInput,
            [this, drive = widget_->itemText(index).toStdString()] { drives_.SetDrive(drive); },
            [this] { Sync(ui::Change::Selection); });
    });
}

QWidget* DriveListBoxView::Widget() const {
    return widget_;
}

void DriveListBoxView::SyncOwn(ui::Change what) {
    if (what == ui::Change::Items) {
        widget_->clear();
        for (const auto& drive : drives_.Drives()) {
            widget_->addItem(QString::fromStdString(drive).toLower());
        }
    }
    if (what == ui::Change::Items || what == ui::Change::Selection) {
        // The drive is looked up in the model's list, as the widget shows the names in lower case.
        // Both have the same order, so the position found is also the widget's index; a drive not
        // in the list leaves nothing chosen.
        const auto& all = drives_.Drives();
        const auto at = std::find(all.begin(), all.end(), drives_.Drive());
        widget_->setCurrentIndex(at == all.end() ? -1 : static_cast<int>(at - all.begin()));
    }
}

DirListBoxView::DirListBoxView(FormWidget& owner, ui::DirListBox& dirs, QWidget* parent)
    : ControlView(owner, dirs), dirs_(dirs), widget_(new QListWidget(parent)) {
    QObject::connect(widget_, &QListWidget::itemClicked, widget_, [this](QListWidgetItem* item) {
        // Only the row number is kept for the handler, because clear() may delete the item before
        // the handler runs.
        const int row = widget_->row(item);
        owner_.Post(
            Source::UserInput,
            [this, row] {
                if (row < static_cast<int>(dirs_.Entries().size())) {
                    dirs_.SetListIndex(row);
                }
            },
            [this] { Sync(ui::Change::Selection); });
    });
    QObject::connect(widget_, &QListWidget::itemDoubleClicked, widget_,
                     [this](QListWidgetItem* item) {
                         const int row = widget_->row(item);
                         owner_.Post(Source::UserInput, [this, row] {
                             if (row < static_cast<int>(dirs_.Entries().size())) {
                                 // The row is set before DblClick, so that its handler finds the
                                 // clicked entry as the current one.
                                 dirs_.SetListIndex(row);
                                 dirs_.DblClick();
                             }
                         });
                     });
}

QWidget* DirListBoxView::Widget() const {
    return widget_;
}

void DirListBoxView::SyncOwn(ui::Change what) {
    if (what == ui::Change::Items) {
        widget_->clear();
        for (const auto& entry : dirs_.Entries()) {
            const QString path = QString::fromStdString(entry.path);
            // An entry at depth 0 shows its whole path, a deeper one only the part after the last
            // backslash, indented by two spaces a level. C:\WINDOWS\SYSTEM at depth 2 becomes
            // SYSTEM after four spaces.
            const QString name = entry.depth == 0 ? path : path.section('\\', -1);
            widget_->addItem(QString(entry.depth * 2, ' ') + name);
        }
    }
    // New items need this as well, since clear() has dropped the current row.
    if (what == ui::Change::Items || what == ui::Change::Selection) {
        widget_->setCurrentRow(dirs_.ListIndex());
    }
}

} // namespace qtui
