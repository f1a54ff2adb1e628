/*
 * Keeps buttons and separators in one vector, where an entry's number is its index plus one. The
 * setters reach an entry through At and so through Button, whose range check throws before
 * anything is changed or reported.
 */
#include "ui/Toolbar.h"

#include "ui/ControlError.h"

namespace ui {

int Toolbar::AddButton(std::string key, std::string toolTip, ui::Picture image) {
    buttons_.push_back({std::move(key), std::move(toolTip), std::move(image), false, true, true});
    Changed(Change::Buttons);
    return ButtonCount();
}

int Toolbar::AddSeparator() {
    buttons_.push_back({{}, {}, {}, true, true, true});
    Changed(Change::Buttons);
    return ButtonCount();
}

const ToolbarButton& Toolbar::Button(int number) const {
    if (number < 1 || number > ButtonCount()) {
        throw ControlError(ControlError::kInvalidPropertyValue, "Invalid property value");
    }
    return buttons_[number - 1];
}

ToolbarButton& Toolbar::At(int number) {
    // The cast only takes off the const that Button adds; At is non-const, so the element itself
    // can be modified.
    return const_cast<ToolbarButton&>(Button(number));
}

int Toolbar::FindButton(const std::string& key) const {
    for (int number = 1; number <= ButtonCount(); ++number) {
        // Separators have empty keys and must not match an empty search key. With duplicate keys
        // the lowest number wins.
        if (!buttons_[number - 1].separator && buttons_[number - 1].key == key) {
            return number;
        }
    }
    return 0;
}

void Toolbar::SetButtonEnabled(int number, bool enabled) {
    At(number).enabled = enabled;
    Changed(Change::Buttons);
}

void Toolbar::SetButtonVisible(int number, bool visible) {
    At(number).visible = visible;
    Changed(Change::Buttons);
}

void Toolbar::SetButtonToolTip(int number, std::string toolTip) {
    At(number).toolTip = std::move(toolTip);
    Changed(Change::Buttons);
}

void Toolbar::ButtonClick(int number) {
    // A copy, because a handler that adds buttons may reallocate the vector and would leave a
    // reference dangling.
    const ToolbarButton button = Button(number);
    if (!button.separator && OnButtonClick) {
        OnButtonClick(button);
    }
}

void Toolbar::SaveDesignState() {
    Control::SaveDesignState();
    designButtons_ = buttons_;
}

void Toolbar::RestoreDesignState() {
    Control::RestoreDesignState();
    // Buttons added since the last save disappear here, so their numbers become invalid.
    buttons_ = designButtons_;
}

} // namespace ui
