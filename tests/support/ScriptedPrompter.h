#pragma once

#include "ui/Form.h"
#include "ui/Prompter.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace testsupport {

// The ordered script of everything that would wait for the user. Each expected message
// (exact text, buttons, icon) carries its answer; each modal form carries the steps to take on
// it (set texts, call handlers), which must leave it unloaded (see ScriptedUi). Anything
// unscripted, out of order or left over fails the test.
class ScriptedPrompter : public ui::Prompter {
public:
    ~ScriptedPrompter() override;

    ScriptedPrompter& ExpectMessage(std::string text, ui::MsgButtons buttons, ui::MsgIcon icon,
                                    ui::MsgAnswer answer = ui::MsgAnswer::OK);
    ScriptedPrompter& ExpectInput(std::string prompt, std::optional<std::string> answer,
                                  bool masked = false);
    ScriptedPrompter& ExpectOpenFile(std::string title, std::optional<std::string> answer);

    // The form named formName is shown modal next; steps act on it as the user would.
    using ModalSteps = std::function<void(ui::Form&)>;
    ScriptedPrompter& ExpectModal(std::string formName, ModalSteps steps);
    // The same with the form's own class:
    //     script.ExpectModal<frmLocations>("frmLocations", [](frmLocations& f) {
    //         f.txtStagingDir.SetText("C:\\stage\\");
    //         f.cmdAccept.Click();
    //     });
    template <class FormT, class Steps>
    ScriptedPrompter& ExpectModal(std::string formName, Steps steps) {
        return ExpectModal(std::move(formName), [steps](ui::Form& form) {
            auto* typed = dynamic_cast<FormT*>(&form);
            if (typed == nullptr) {
                ADD_FAILURE() << "modal form " << form.Name() << " is not of the scripted class";
                return;
            }
            steps(*typed);
        });
    }

    // For ScriptedUi: runs the next step on a form shown modal. False when the form was not
    // scripted next (the failure is reported).
    bool RunModal(ui::Form& form);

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

    enum class Kind { Message, Input, OpenFile, Modal };

private:
    struct Step {
        Kind kind;
        std::string text;
        ui::MsgButtons buttons = ui::MsgButtons::OK;
        ui::MsgIcon icon = ui::MsgIcon::None;
        ui::MsgAnswer answer = ui::MsgAnswer::OK;
        std::optional<std::string> reply;
        bool masked = false;
        ModalSteps modal;
    };
    std::optional<Step> Next(Kind kind, const std::string& shown);

    std::deque<Step> steps_;
};

} // namespace testsupport
