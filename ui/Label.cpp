/*
 * Each setter stores its value and reports an appearance change; saving and restoring design state
 * copy both values as one struct, after the base class's part.
 */
#include "ui/Label.h"

namespace ui {

void Label::SetAlignment(Alignment alignment) {
    own_.alignment = alignment;
    Changed(Change::Appearance);
}

void Label::SetBackStyle(ui::BackStyle style) {
    own_.backStyle = style;
    Changed(Change::Appearance);
}

void Label::Click() {
    if (OnClick) {
        OnClick();
    }
}

void Label::SaveDesignState() {
    Control::SaveDesignState();
    ownDesign_ = own_;
}

void Label::RestoreDesignState() {
    Control::RestoreDesignState();
    own_ = ownDesign_;
}

} // namespace ui
