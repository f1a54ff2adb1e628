#pragma once

#include "ui/Control.h"

#include <functional>

namespace ui {

// Changing the check mark, by code or by a click, runs OnClick.
class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string name, Rect geometry, std::string caption = {})
        : Control(form, ControlKind::CheckBox, std::move(name), geometry, std::move(caption)) {}

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // A click: toggles the mark.
    void Click() { SetChecked(!checked_); }

    std::function<void()> OnClick;

private:
    void SaveDesignState() override;
    void RestoreDesignState() override;
    bool checked_ = false;
    bool designChecked_ = false;
};

} // namespace ui
