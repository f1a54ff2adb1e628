/*
 * Gives the kinds of control their own views, which supply the widget and the kind-specific
 * drawing behind the common ControlView interface. A change enters through ControlView::Sync,
 * which draws shared properties and calls the private SyncOwn override for the rest. The typed
 * model references name the same object as the base's control_, so the model must outlive its
 * view. Widgets are held as plain pointers, which by themselves delete nothing.
 */
#pragma once

#include "qtui/ControlView.h"

#include <QAction>
#include <QPointer>
#include <QTimer>
#include <vector>

// Pointers to these classes are enough here, so code that includes this header does not pull in
// their Qt headers.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolBar;
class QToolButton;

namespace ui {
// Declared only by name: code that casts a ui::Control to one of these, as MakeControlView does,
// must include the full definitions, because the inheritance is not visible here.
class Button;
class CheckBox;
class ComboBox;
class DirListBox;
class DriveListBox;
class Image;
class Label;
class Line;
class ListBox;
class PictureBox;
class ProgressBar;
class Shape;
class TabControl;
class TextBox;
class Timer;
class Toolbar;
} // namespace ui

namespace qtui {

class PageMask;

class LabelView : public ControlView {
public:
    LabelView(FormWidget& owner, ui::Label& label, QWidget* parent);
    QWidget* Widget() const override;
    bool Graphical() const override { return true; }

private:
    void SyncOwn(ui::Change what) override;
    ui::Label& label_;
    QLabel* widget_;
};

// Qt has separate classes for single-line and multi-line editing, hence two pointers. Both start
// null, so code must check which one is set before using it.
class TextBoxView : public ControlView {
public:
    TextBoxView(FormWidget& owner, ui::TextBox& box, QWidget* parent);
    QWidget* Widget() const override;

private:
    void SyncOwn(ui::Change what) override;
    void Typed(const QString& text);
    ui::TextBox& box_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
};

class ButtonView : public ControlView {
public:
    ButtonView(FormWidget& owner, ui::Button& button, QWidget* parent);
    QWidget* Widget() const override;

private:
    void SyncOwn(ui::Change what) override;
    ui::Button& button_;
    QPushButton* widget_;
};

class CheckBoxView : public ControlView {
public:
    CheckBoxView(FormWidget& owner, ui::CheckBox& box, QWidget* parent);
    QWidget* Widget() const override;

private:
    void SyncOwn(ui::Change what) override;
    ui::CheckBox& box_;
    QCheckBox* widget_;
};

class ProgressBarView : public ControlView {
public:
    ProgressBarView(FormWidget& owner, ui::ProgressBar& bar, QWidget* parent);
    QWidget* Widget() const override;

private:
    void SyncOwn(ui::Change what) override;
    ui::ProgressBar& bar_;
    QProgressBar* widget_;
};

class ImageView : public ControlView {
public:
    ImageView(FormWidget& owner, ui::Image& image, QWidget* parent);
    QWidget* Widget() const override;
    bool Graphical() const override { return true; }

private:
    void SyncOwn(ui::Change what) override;
    ui::Image& image_;
    QLabel* widget_;
};

// Though drawn with a QLabel like an image, it keeps the default Graphical() of false and so is
// not placed below the other controls.
class PictureBoxView : public ControlView {
public:
    PictureBoxView(FormWidget& owner, ui::PictureBox& box, QWidget* parent);
    QWidget* Widget() const override;

private:
    void SyncOwn(ui::Change what) override;
    ui::PictureBox& box_;
    QLabel* widget_;
};

// With a null Widget(), the shared drawing of geometry, tooltip, font and colours does nothing.
// Enabled changes still arrive through SyncOwn, as do interval changes.
class TimerView : public ControlView {
public:
    TimerView(FormWidget& owner, ui::Timer& timer);
    ~TimerView() override;
    QWidget* Widget() const override { return nullptr; }

private:
    void SyncOwn(ui::Change what) override;
    ui::Timer& timer_;
    QTimer* qtimer_;
    bool tickPending_ = false;
};

// Keeps no typed reference of its own; the model stays reachable through the base's control_.
class ShapeView : public ControlView {
public:
    ShapeView(FormWidget& owner, ui::Shape& shape, QWidget* parent);
    QWidget* Widget() const override;
    bool Graphical() const override { return true; }

private:
    void SyncOwn(ui::Change what) override;
    QWidget* widget_;
};

class LineView : public ControlView {
public:
    LineView(FormWidget& owner, ui::Line& line, QWidget* parent);
    QWidget* Widget() const override;
    bool Graphical() const override { return true; }

private:
    void SyncOwn(ui::Change what) override;
    // Takes the place of the base version for Geometry and Container changes, so the base's
    // reparenting and rectangle do not happen unless this override does them.
    void SyncGeometry() override;
    ui::Line& line_;
    QWidget* widget_;
};

// Selection travels both ways: SyncSelection goes from model to widget, UserSelectionChanged from
// widget to model. The base's syncing_ flag is what tells a redraw from real input.
class ListBoxView : public ControlView {
public:
    ListBoxView(FormWidget& owner, ui::ListBox& list, QWidget* parent);
    QWidget* Widget() const override;

private:
    void SyncOwn(ui::Change what) override;
    void Rebuild();
    void SyncSelection();
    void UserSelectionChanged();
    ui::ListBox& list_;
    QListWidget* widget_;
    bool rebuildPending_ = false;
};

// Items and the current entry have separate steps, so a changed selection need not rebuild the
// list.
class ComboBoxView : public ControlView {
public:
    ComboBoxView(FormWidget& owner, ui::ComboBox& combo, QWidget* parent);
    QWidget* Widget() const override;

private:
    void SyncOwn(ui::Change what) override;
    void Rebuild();
    void SyncCurrent();
    ui::ComboBox& combo_;
    QComboBox* widget_;
    bool rebuildPending_ = false;
};

// A specialised model on an ordinary combo box, with no rebuild flag of its own, unlike
// ComboBoxView.
class DriveListBoxView : public ControlView {
public:
    DriveListBoxView(FormWidget& owner, ui::DriveListBox& drives, QWidget* parent);
    QWidget* Widget() const override;

private:
    void SyncOwn(ui::Change what) override;
    ui::DriveListBox& drives_;
    QComboBox* widget_;
};

class DirListBoxView : public ControlView {
public:
    DirListBoxView(FormWidget& owner, ui::DirListBox& dirs, QWidget* parent);
    QWidget* Widget() const override;

private:
    void SyncOwn(ui::Change what) override;
    ui::DirListBox& dirs_;
    QListWidget* widget_;
};

// Overrides Page() so that controls on a tab can be given that page's widget as their container;
// other views answer null.
class TabControlView : public ControlView {
public:
    TabControlView(FormWidget& owner, ui::TabControl& tabs, QWidget* parent);
    QWidget* Widget() const override;
    QWidget* Page(int page) const override;
    // The button of a tab (for tests and access keys).
    QToolButton* TabButton(int tab) const { return buttons_.at(tab); }

private:
    void SyncOwn(ui::Change what) override;
    // Replaces the shared geometry step, which would place the outer widget only and not the tab
    // strip and pages inside it.
    void SyncGeometry() override;
    int StripHeight() const;
    ui::TabControl& tabs_;
    QWidget* widget_;
    std::vector<QToolButton*> buttons_;
    std::vector<QWidget*> pages_;
    std::vector<PageMask*> masks_;
};

class ToolbarView : public ControlView {
public:
    ToolbarView(FormWidget& owner, ui::Toolbar& toolbar, QWidget* parent);
    QWidget* Widget() const override;
    // Buttons are numbered from 1, so number 1 reads index 0. Number 0 becomes -1, which converts
    // to a huge unsigned index, and at() throws std::out_of_range.
    QAction* ButtonAction(int number) const { return actions_.at(number - 1); }

private:
    void SyncOwn(ui::Change what) override;
    void Rebuild();
    ui::Toolbar& toolbar_;
    QToolBar* widget_;
    std::vector<QAction*> actions_;
};

} // namespace qtui
