/*
 * Keeps the state common to every control kind and passes changes on to the owning form.
 * Construction registers the control and destruction removes it, so the form must exist for the
 * control's whole life. Apart from SetTabIndex, the setters store the new value first and then
 * call Changed, which goes through Form::Notify to the attached view, so the view reads the new
 * state.
 */
#include "ui/Control.h"

#include "ui/Form.h"
#include "ui/TabControl.h"

namespace ui {

Control::Control(Form& form, ControlKind kind, std::string name, Rect geometry, std::string caption)
    : form_(form), kind_(kind), name_(std::move(name)) {
    state_.geometry = geometry;
    state_.caption = std::move(caption);
    // Read before Register adds this control, so numbering starts at 0: with three controls
    // registered, the fourth gets 3.
    state_.tabIndex = static_cast<int>(form.Controls().size());
    form.Register(*this);
}

Control::~Control() {
    form_.Unregister(*this);
}

void Control::Changed(Change what) const {
    form_.Notify(*this, what);
}

// The container is kept outside State, so Control::RestoreDesignState leaves the control on its
// page.
void Control::SetContainer(TabControl& tabs, int page) {
    containerTabs_ = &tabs;
    containerPage_ = page;
    Changed(Change::Container);
}

void Control::SetLeft(int left) {
    Move({left, Top(), Width(), Height()});
}
void Control::SetTop(int top) {
    Move({Left(), top, Width(), Height()});
}
void Control::SetWidth(int width) {
    Move({Left(), Top(), width, Height()});
}
void Control::SetHeight(int height) {
    Move({Left(), Top(), Width(), height});
}

void Control::Move(const Rect& geometry) {
    // Setting the geometry it already has sends no notice to the view.
    if (geometry == state_.geometry) {
        return;
    }
    state_.geometry = geometry;
    Changed(Change::Geometry);
}

void Control::SetCaption(std::string caption) {
    if (caption == state_.caption) {
        return;
    }
    state_.caption = std::move(caption);
    Changed(Change::Caption);
}

void Control::SetEnabled(bool enabled) {
    if (enabled == state_.enabled) {
        return;
    }
    state_.enabled = enabled;
    Changed(Change::Enabled);
}

void Control::SetVisible(bool visible) {
    if (visible == state_.visible) {
        return;
    }
    state_.visible = visible;
    Changed(Change::Visible);
}

void Control::SetForeColor(Rgb color) {
    state_.foreColor = color;
    Changed(Change::Appearance);
}

void Control::SetBackColor(Rgb color) {
    state_.backColor = color;
    Changed(Change::Appearance);
}

void Control::SetFont(FontSpec font) {
    state_.font = std::move(font);
    Changed(Change::Appearance);
}

void Control::SetToolTipText(std::string text) {
    state_.toolTip = std::move(text);
    Changed(Change::ToolTip);
}

void Control::SetTabIndex(int index) {
    state_.tabIndex = index;
}

} // namespace ui
