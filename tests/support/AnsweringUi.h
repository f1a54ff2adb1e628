#pragma once

#include "tests/support/ScriptedUi.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Forms service and prompter for runs whose messages are not known in advance (a fault
// injected at every step): every message, input and modal form is answered by a rule and
// recorded in order. Questions are answered by answerQuestion (Yes and OK by default), a
// modal form by the handler registered for its name (an unregistered one is recorded and
// unloaded), the open-file dialog and the input box by the fixed answers below.
class AnsweringUi : private detail::PumpHolder, public ui::Forms, public ui::Prompter {
public:
    struct Entry {
        std::string text; // the message, or "<form name>: <text the handler recorded>"
        ui::MsgButtons buttons = ui::MsgButtons::OK;
        ui::MsgIcon icon = ui::MsgIcon::None;
        int failuresBefore = 0; // what failuresSoFar answered when it was shown
        bool form = false;      // a modal form, not a message
    };

    AnsweringUi() : ui::Forms(pump) {}

    std::function<ui::MsgAnswer(const std::string& text, ui::MsgButtons buttons)> answerQuestion;
    // Called as each message is shown, so a record can tell what came after a fault.
    std::function<int()> failuresSoFar = [] { return 0; };
    std::optional<std::string> openFileAnswer;
    std::optional<std::string> inputAnswer;

    // The handler acts on the form as a user would and returns the text it read from it
    // (recorded as shown), or nothing.
    using ModalHandler = std::function<std::string(ui::Form&)>;
    void OnModal(const std::string& formName, ModalHandler handler) {
        modalHandlers_[formName] = std::move(handler);
    }

    const std::vector<Entry>& Record() const { return record_; }

    ui::MsgAnswer MsgBox(const std::string& text, ui::MsgButtons buttons,
                         ui::MsgIcon icon) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& defaultText,
                                        bool masked) override;
    std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& filter,
                                              const std::string& directory,
                                              const std::string& defaultExtension) override;

protected:
    ui::Size MeasureFrame(const ui::Form& form) override;
    void Loaded(ui::Form&) override {}
    void Shown(ui::Form&) override {}
    void RunModal(ui::Form& form) override;
    void Hidden(ui::Form&) override {}
    void Activated(ui::Form&) override {}
    void Unloaded(ui::Form&) override {}
    void Ending() override {}

private:
    void Add(std::string text, ui::MsgButtons buttons, ui::MsgIcon icon, bool form = false);

    std::map<std::string, ModalHandler> modalHandlers_;
    std::vector<Entry> record_;
};

} // namespace testsupport
