#pragma once

#include "ui/Control.h"

#include <functional>

namespace ui {

// Every change of the text, by code or by typing, runs OnChange.
class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, Rect geometry, std::string text = {})
        : Control(form, ControlKind::TextBox, std::move(name), geometry) {
        own_.text = std::move(text);
    }

    const std::string& Text() const { return own_.text; }
    void SetText(std::string text);

    // A masked box shows a placeholder for each character typed.
    bool Masked() const { return own_.masked; }
    void SetMasked(bool masked);
    bool MultiLine() const { return own_.multiLine; }
    void SetMultiLine(bool multiLine);
    // A locked box can be read and selected but not edited.
    bool Locked() const { return own_.locked; }
    void SetLocked(bool locked);

    std::function<void()> OnChange;

private:
    struct State {
        std::string text;
        bool masked = false;
        bool multiLine = false;
        bool locked = false;
    };
    void SaveDesignState() override;
    void RestoreDesignState() override;
    State own_;
    State ownDesign_;
};

} // namespace ui
