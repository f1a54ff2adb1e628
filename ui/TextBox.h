#pragma once

#include "ui/Control.h"

#include <functional>

namespace ui {

enum class ScrollBars { None, Horizontal, Vertical, Both };

// Every change of the text, by code or by typing, runs OnChange.
class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, Rect geometry, std::string text = {})
        : Control(form, ControlKind::TextBox, std::move(name), geometry) {
        own_.text = std::move(text);
    }

    const std::string& Text() const { return own_.text; }
    // The program's text, kept whole whatever the typing limit.
    void SetText(std::string text);
    // The user's typing: refused when it makes the text longer than both the typing limit
    // and the text before (a longer text set by the program can still be shortened).
    // False when refused; the text then stays as it was.
    bool UserEdited(std::string text);

    // A masked box shows a placeholder for each character typed.
    bool Masked() const { return own_.masked; }
    void SetMasked(bool masked);
    bool MultiLine() const { return own_.multiLine; }
    void SetMultiLine(bool multiLine);
    // A locked box can be read and selected but not edited.
    bool Locked() const { return own_.locked; }
    void SetLocked(bool locked);
    // The most characters the user may type; 0 for no limit.
    int MaxLength() const { return own_.maxLength; }
    void SetMaxLength(int maxLength);
    // The scroll bars a multi-line box always shows. Set before the form is loaded.
    ScrollBars ScrollBarsShown() const { return own_.scrollBars; }
    void SetScrollBars(ScrollBars scrollBars);

    std::function<void()> OnChange;

private:
    struct State {
        std::string text;
        bool masked = false;
        bool multiLine = false;
        bool locked = false;
        int maxLength = 0;
        ScrollBars scrollBars = ScrollBars::None;
    };
    void SaveDesignState() override;
    void RestoreDesignState() override;
    State own_;
    State ownDesign_;
};

// The number of characters of UTF-8 text.
int CharacterCount(const std::string& text);

} // namespace ui
