/*
 * Both helpers fix the buttons and icon of MsgBox; AskYes turns any answer but Yes into false.
 */
#include "ui/PlainPrompts.h"

namespace ui {

void Plain(Prompter& prompter, const std::string& text) {
    prompter.MsgBox(text, MsgButtons::OK, MsgIcon::None);
}

bool AskYes(Prompter& prompter, const std::string& text) {
    return prompter.MsgBox(text, MsgButtons::YesNo, MsgIcon::None) == MsgAnswer::Yes;
}

} // namespace ui
