/*
 * Answers whatever would wait for a user and records it in order. Messages, inputs, file choices
 * and modal forms all go through Add, which stamps each entry with the failure count of that
 * moment. The answers come from answerQuestion, the modal handlers and the fixed answer fields, so
 * a test sets these before the code it runs starts asking.
 */
#include "tests/support/AnsweringUi.h"

namespace testsupport {

void AnsweringUi::Add(std::string text, ui::MsgButtons buttons, ui::MsgIcon icon, bool form) {
    record_.push_back({std::move(text), buttons, icon, failuresSoFar(), form});
}

ui::MsgAnswer AnsweringUi::MsgBox(const std::string& text, ui::MsgButtons buttons,
                                  ui::MsgIcon icon) {
    Add(text, buttons, icon);
    if (answerQuestion) {
        return answerQuestion(text, buttons);
    }
    switch (buttons) {
    case ui::MsgButtons::YesNo:
    case ui::MsgButtons::YesNoCancel:
        return ui::MsgAnswer::Yes;
    case ui::MsgButtons::RetryCancel:
        return ui::MsgAnswer::Cancel;
    case ui::MsgButtons::AbortRetryIgnore:
        return ui::MsgAnswer::Abort;
    case ui::MsgButtons::OK:
    case ui::MsgButtons::OKCancel:
        break;
    }
    return ui::MsgAnswer::OK;
}

std::optional<std::string> AnsweringUi::InputBox(const std::string& prompt, const std::string&,
                                                 bool) {
    Add("input: " + prompt, ui::MsgButtons::OKCancel, ui::MsgIcon::None);
    return inputAnswer;
}

std::optional<std::string> AnsweringUi::ChooseOpenFile(const std::string& title, const std::string&,
                                                       const std::string&, const std::string&) {
    Add("open file: " + title, ui::MsgButtons::OKCancel, ui::MsgIcon::None);
    return openFileAnswer;
}

ui::Size AnsweringUi::MeasureFrame(const ui::Form& form) {
    return ScriptedUi::FrameOf(form);
}

void AnsweringUi::RunModal(ui::Form& form) {
    const auto handler = modalHandlers_.find(form.Name());
    std::string read;
    if (handler != modalHandlers_.end()) {
        read = handler->second(form);
    }
    // Added after the handler has run, so messages shown by the handler stand before the form's
    // own entry.
    Add(form.Name() + ": " + read, ui::MsgButtons::OK, ui::MsgIcon::None, true);
    // The handler may have unloaded the form already. When Unload returns false, the form is
    // hidden instead.
    if (form.IsLoaded() && !Unload(form)) {
        Hide(form);
    }
}

} // namespace testsupport
