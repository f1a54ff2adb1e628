#include "ui/TextBox.h"

namespace ui {

void TextBox::SetText(std::string text) {
    if (text == own_.text) {
        return;
    }
    own_.text = std::move(text);
    Changed(Change::Text);
    if (OnChange) {
        OnChange();
    }
}

void TextBox::SetMasked(bool masked) {
    own_.masked = masked;
    Changed(Change::Appearance);
}

void TextBox::SetMultiLine(bool multiLine) {
    own_.multiLine = multiLine;
    Changed(Change::Appearance);
}

void TextBox::SetLocked(bool locked) {
    own_.locked = locked;
    Changed(Change::Enabled);
}

void TextBox::SaveDesignState() {
    Control::SaveDesignState();
    ownDesign_ = own_;
}

void TextBox::RestoreDesignState() {
    Control::RestoreDesignState();
    own_ = ownDesign_;
}

} // namespace ui
