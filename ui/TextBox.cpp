/*
 * Typing goes through UserEdited, which applies the length limit and then hands over to SetText,
 * where the text is stored before Changed and OnChange run.
 */
#include "ui/TextBox.h"

namespace ui {

void TextBox::SetText(std::string text) {
    // Equal text ends here, so a handler that sets the same text again does not recurse.
    if (text == own_.text) {
        return;
    }
    own_.text = std::move(text);
    Changed(Change::Text);
    if (OnChange) {
        OnChange();
    }
}

bool TextBox::UserEdited(std::string text) {
    const int length = CharacterCount(text);
    // With a limit of 5 and 8 characters already set, an edit to 7 passes and one to 9 is refused.
    if (own_.maxLength > 0 && length > own_.maxLength && length > CharacterCount(own_.text)) {
        return false;
    }
    SetText(std::move(text));
    return true;
}

void TextBox::SetMaxLength(int maxLength) {
    own_.maxLength = maxLength;
    Changed(Change::Appearance);
}

void TextBox::SetScrollBars(ScrollBars scrollBars) {
    own_.scrollBars = scrollBars;
    Changed(Change::Appearance);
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

int CharacterCount(const std::string& text) {
    int count = 0;
    for (const char byte : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: C3 A9 counts once.
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

} // namespace ui
