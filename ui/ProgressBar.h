#pragma once

#include "ui/Control.h"

namespace ui {

// Value stays within Min..Max; a value outside throws ControlError 380.
class ProgressBar : public Control {
public:
    ProgressBar(Form& form, std::string name, Rect geometry)
        : Control(form, ControlKind::ProgressBar, std::move(name), geometry) {}

    int Min() const { return own_.min; }
    int Max() const { return own_.max; }
    int Value() const { return own_.value; }
    // Throws ControlError 380 when min > max; the value is brought into the new range.
    void SetRange(int min, int max);
    void SetValue(int value);

private:
    struct State {
        int min = 0;
        int max = 100;
        int value = 0;
    };
    void SaveDesignState() override;
    void RestoreDesignState() override;
    State own_;
    State ownDesign_;
};

} // namespace ui
