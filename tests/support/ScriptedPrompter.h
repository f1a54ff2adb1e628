#pragma once

#include "ui/Prompter.h"

#include <deque>
#include <optional>
#include <string>

namespace testsupport {

// The ordered script of everything that would wait for the user. Each expected message
// (exact text, buttons, icon) carries its answer; anything unscripted, out of order or left
// over fails the test.
class ScriptedPrompter : public ui::Prompter {
public:
    ~ScriptedPrompter() override;

    ScriptedPrompter& ExpectMessage(std::string text, ui::MsgButtons buttons, ui::MsgIcon icon,
                                    ui::MsgAnswer answer = ui::MsgAnswer::OK);
    ScriptedPrompter& ExpectInput(std::string prompt, std::optional<std::string> answer,
                                  bool masked = false);
    ScriptedPrompter& ExpectOpenFile(std::string title, std::optional<std::string> answer);

    // Fails the test when expected steps were not used; clears them.
    void VerifyDone();
    bool Done() const { return steps_.empty(); }

    ui::MsgAnswer MsgBox(const std::string& text, ui::MsgButtons buttons,
                         ui::MsgIcon icon) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& defaultText,
                                        bool masked) override;
    std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& filter,
                                              const std::string& directory,
                                              const std::string& defaultExtension) override;

private:
    enum class Kind { Message, Input, OpenFile };
    struct Step {
        Kind kind;
        std::string text;
        ui::MsgButtons buttons = ui::MsgButtons::OK;
        ui::MsgIcon icon = ui::MsgIcon::None;
        ui::MsgAnswer answer = ui::MsgAnswer::OK;
        std::optional<std::string> reply;
        bool masked = false;
    };
    std::optional<Step> Next(Kind kind, const std::string& shown);

    std::deque<Step> steps_;
};

} // namespace testsupport
