/*
 * Picks the view class that matches a control's kind and builds it with the typed model reference
 * it needs. The caller owns the returned view, while the view merely refers to the form widget and
 * the control, so both must outlive it. A menu item yields no view.
 */
#include "qtui/ControlViews.h"
#include "ui/Controls.h"

namespace qtui {

std::unique_ptr<ControlView> MakeControlView(FormWidget& owner, ui::Control& control,
                                             QWidget* parent) {
    // The casts below are unchecked: Kind() must agree with the object's real class, or the view
    // would use it as a type it is not. A new kind needs its own case here, and with no default
    // label compilers can warn when one is left out.
    switch (control.Kind()) {
    case ui::ControlKind::Label:
        return std::make_unique<LabelView>(owner, static_cast<ui::Label&>(control), parent);
    case ui::ControlKind::TextBox:
        return std::make_unique<TextBoxView>(owner, static_cast<ui::TextBox&>(control), parent);
    case ui::ControlKind::Button:
        return std::make_unique<ButtonView>(owner, static_cast<ui::Button&>(control), parent);
    case ui::ControlKind::CheckBox:
        return std::make_unique<CheckBoxView>(owner, static_cast<ui::CheckBox&>(control), parent);
    case ui::ControlKind::ListBox:
        return std::make_unique<ListBoxView>(owner, static_cast<ui::ListBox&>(control), parent);
    case ui::ControlKind::ComboBox:
        return std::make_unique<ComboBoxView>(owner, static_cast<ui::ComboBox&>(control), parent);
    case ui::ControlKind::TabControl:
        return std::make_unique<TabControlView>(owner, static_cast<ui::TabControl&>(control),
                                                parent);
    case ui::ControlKind::Image:
        return std::make_unique<ImageView>(owner, static_cast<ui::Image&>(control), parent);
    case ui::ControlKind::PictureBox:
        return std::make_unique<PictureBoxView>(owner, static_cast<ui::PictureBox&>(control),
                                                parent);
    case ui::ControlKind::ProgressBar:
        return std::make_unique<ProgressBarView>(owner, static_cast<ui::ProgressBar&>(control),
                                                 parent);
    case ui::ControlKind::Toolbar:
        return std::make_unique<ToolbarView>(owner, static_cast<ui::Toolbar&>(control), parent);
    // A timer has nothing to show, so its view takes no parent widget.
    case ui::ControlKind::Timer:
        return std::make_unique<TimerView>(owner, static_cast<ui::Timer&>(control));
    case ui::ControlKind::Shape:
        return std::make_unique<ShapeView>(owner, static_cast<ui::Shape&>(control), parent);
    case ui::ControlKind::Line:
        return std::make_unique<LineView>(owner, static_cast<ui::Line&>(control), parent);
    case ui::ControlKind::DriveListBox:
        return std::make_unique<DriveListBoxView>(owner, static_cast<ui::DriveListBox&>(control),
                                                  parent);
    case ui::ControlKind::DirListBox:
        return std::make_unique<DirListBoxView>(owner, static_cast<ui::DirListBox&>(control),
                                                parent);
    case ui::ControlKind::MenuItem:
        break; // drawn by the menu bar
    }
    // Reached for menu items, so callers must test the result before using it.
    return nullptr;
}

} // namespace qtui
