#pragma once

#include "ui/Control.h"

#include <functional>

namespace ui {

// A command button. Enter presses the form's default button, Esc its cancel button; one
// button may be both. Setting a button the default (or cancel) clears that of the others.
class Button : public Control {
public:
    Button(Form& form, std::string name, Rect geometry, std::string caption = {})
        : Control(form, ControlKind::Button, std::move(name), geometry, std::move(caption)) {}

    // Runs OnClick, as a click does.
    void Click();

    bool IsDefault() const { return own_.isDefault; }
    void SetDefault(bool isDefault);
    bool IsCancel() const { return own_.isCancel; }
    void SetCancel(bool isCancel);

    std::function<void()> OnClick;

private:
    struct State {
        bool isDefault = false;
        bool isCancel = false;
    };
    void SaveDesignState() override;
    void RestoreDesignState() override;
    State own_;
    State ownDesign_;
};

} // namespace ui
