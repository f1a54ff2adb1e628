#pragma once

#include "ui/EventPump.h"
#include "ui/Prompter.h"

namespace fuzzing {

// Answers No, OK or nothing to every question, as a cautious user would.
class DecliningPrompter : public ui::Prompter {
public:
    ui::MsgAnswer MsgBox(const std::string&, ui::MsgButtons buttons, ui::MsgIcon) override {
        // A message with only an OK button gets OK; with any other buttons the answer is No.
        return buttons == ui::MsgButtons::OK ? ui::MsgAnswer::OK : ui::MsgAnswer::No;
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, bool) override {
        return std::nullopt;
    }
    std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&,
                                              const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

// Does nothing when asked to let repaints run, since a fuzz run has no window to paint.
class StillPump : public ui::EventPump {
public:
    void LetPendingRepaintsRun() override {}
};

} // namespace fuzzing
