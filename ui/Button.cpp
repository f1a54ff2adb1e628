/*
 * Runs the click handler and keeps the default and cancel roles to one button each per form.
 */
#include "ui/Button.h"

#include "ui/Form.h"

namespace ui {

void Button::Click() {
    if (OnClick) {
        OnClick();
    }
}

void Button::SetDefault(bool isDefault) {
    if (isDefault) {
        if (Button* other = Parent().DefaultButton(); other != nullptr && other != this) {
            // Passing false skips this block in the nested call, so the recursion ends after one
            // step.
            other->SetDefault(false);
        }
    }
    own_.isDefault = isDefault;
    Changed(Change::Appearance);
}

void Button::SetCancel(bool isCancel) {
    if (isCancel) {
        if (Button* other = Parent().CancelButton(); other != nullptr && other != this) {
            other->SetCancel(false);
        }
    }
    own_.isCancel = isCancel;
    Changed(Change::Appearance);
}

void Button::SaveDesignState() {
    Control::SaveDesignState();
    // Only the two flags are copied; OnClick is outside State.
    ownDesign_ = own_;
}

void Button::RestoreDesignState() {
    Control::RestoreDesignState();
    own_ = ownDesign_;
}

} // namespace ui
