/*
 * Keeps a check mark and its design copy.
 */
#include "ui/CheckBox.h"

namespace ui {

void CheckBox::SetChecked(bool checked) {
    // A handler that sets the same value again stops here, without a second OnClick.
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    Changed(Change::Value);
    if (OnClick) {
        OnClick();
    }
}

void CheckBox::SaveDesignState() {
    Control::SaveDesignState();
    designChecked_ = checked_;
}

void CheckBox::RestoreDesignState() {
    Control::RestoreDesignState();
    // Assigned directly, so restoring does not run OnClick.
    checked_ = designChecked_;
}

} // namespace ui
