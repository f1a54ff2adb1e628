#pragma once

namespace ui {

class Control;

// What changed on a form or control; the view reads the new state from the model.
enum class Change {
    Geometry,
    Caption,
    Text,
    Enabled,
    Visible,
    Appearance, // colours, font, alignment, back style, border
    ToolTip,
    Items,
    Selection,
    Value,
    Picture,
    Tabs,
    Buttons,
    Container,
    Interval,
    WindowState,
};

// The observer a renderer attaches to a loaded form. Models call it after every change made
// by code; changes the user made in the view are reported to the model through the model's
// own entry points and need not be drawn again.
class FormView {
public:
    virtual ~FormView() = default;
    virtual void FormChanged(Change what) = 0;
    virtual void ControlChanged(const Control& control, Change what) = 0;
    // The control object is being destroyed: drop its drawing.
    virtual void ControlDestroyed(const Control& control) = 0;
    // The form object is being destroyed while the view is attached: forget it.
    virtual void FormDestroyed() = 0;
};

} // namespace ui
