/*
 * Keeps the value inside its range by rejecting bad input before anything is stored; accepted
 * changes are reported through Changed.
 */
#include "ui/ProgressBar.h"

#include "ui/ControlError.h"

#include <algorithm>

namespace ui {

void ProgressBar::SetRange(int min, int max) {
    if (min > max) {
        throw ControlError(ControlError::kInvalidPropertyValue, "Invalid property value");
    }
    own_.min = min;
    own_.max = max;
    // Narrowing 0..100 to 0..50 with the value at 80 brings it to 50. Equal bounds are allowed and
    // leave one possible value.
    own_.value = std::clamp(own_.value, min, max);
    Changed(Change::Value);
}

void ProgressBar::SetValue(int value) {
    if (value < own_.min || value > own_.max) {
        throw ControlError(ControlError::kInvalidPropertyValue, "Invalid property value");
    }
    if (value == own_.value) {
        return;
    }
    own_.value = value;
    Changed(Change::Value);
}

void ProgressBar::SaveDesignState() {
    Control::SaveDesignState();
    ownDesign_ = own_;
}

void ProgressBar::RestoreDesignState() {
    Control::RestoreDesignState();
    own_ = ownDesign_;
}

} // namespace ui
