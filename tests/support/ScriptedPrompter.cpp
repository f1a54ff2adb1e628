/*
 * Plays a queue of expected prompts against the ones the program really shows. The Expect methods
 * append steps to steps_, and each message box, input box, file choice or modal form takes the
 * front step through Next, which checks its kind and text. Differences are reported as non-fatal
 * test failures, so the program under test goes on with the scripted answer or, when no step fits,
 * with a cancelling one. VerifyDone and the destructor report steps that were never used.
 */
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace testsupport {

namespace {

const char* KindName(ScriptedPrompter::Kind kind) {
    switch (kind) {
    case ScriptedPrompter::Kind::Message:
        return "message";
    case ScriptedPrompter::Kind::Input:
        return "input box";
    case ScriptedPrompter::Kind::OpenFile:
        return "file choice";
    case ScriptedPrompter::Kind::Modal:
        return "modal form";
    }
    return "step";
}

} // namespace

ScriptedPrompter::~ScriptedPrompter() {
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty queue. After VerifyDone the queue is empty and nothing is reported twice.
    EXPECT_TRUE(steps_.empty()) << "scripted steps left over, next: \"" << steps_.front().text
                                << "\"";
}

ScriptedPrompter& ScriptedPrompter::ExpectMessage(std::string text, ui::MsgButtons buttons,
                                                  ui::MsgIcon icon, ui::MsgAnswer answer) {
    // The values are positional and follow the order of Step's fields: kind, text, buttons, icon,
    // answer, reply, masked, modal. A field added in the middle of Step shifts all of these lists.
    steps_.push_back({Kind::Message, std::move(text), buttons, icon, answer, {}, false, {}});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::ExpectInput(std::string prompt,
                                                std::optional<std::string> answer, bool masked) {
    // The buttons, icon and answer only fill their places; InputBox looks at the text, masked and
    // reply. A reply of nullopt plays a cancelled box.
    steps_.push_back({Kind::Input,
                      std::move(prompt),
                      ui::MsgButtons::OKCancel,
                      ui::MsgIcon::None,
                      ui::MsgAnswer::OK,
                      std::move(answer),
                      masked,
                      {}});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::ExpectOpenFile(std::string title,
                                                   std::optional<std::string> answer) {
    steps_.push_back({Kind::OpenFile,
                      std::move(title),
                      ui::MsgButtons::OKCancel,
                      ui::MsgIcon::None,
                      ui::MsgAnswer::OK,
                      std::move(answer),
                      false,
                      {}});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::ExpectModal(std::string formName, ModalSteps steps) {
    steps_.push_back({Kind::Modal,
                      std::move(formName),
                      ui::MsgButtons::OK,
                      ui::MsgIcon::None,
                      ui::MsgAnswer::OK,
                      {},
                      false,
                      std::move(steps)});
    return *this;
}

bool ScriptedPrompter::RunModal(ui::Form& form) {
    auto step = Next(Kind::Modal, form.Name());
    // Next reports a wrong name but still returns the step. The steps were written for another
    // form, so they are not run on this one.
    if (!step || step->text != form.Name()) {
        return false;
    }
    // The step has already left the queue, so a message the form shows while these actions run
    // takes the step scripted after it.
    step->modal(form);
    return true;
}

void ScriptedPrompter::VerifyDone() {
    EXPECT_TRUE(steps_.empty()) << "scripted steps left over, next: \"" << steps_.front().text
                                << "\"";
    steps_.clear();
}

// Takes one step off the queue for each prompt, even when the kind is wrong. With a message and
// then an input scripted, an input box shown first uses up the message step, fails the test and
// gets nullopt; the input step stays for the next prompt.
std::optional<ScriptedPrompter::Step> ScriptedPrompter::Next(Kind kind, const std::string& shown) {
    if (steps_.empty()) {
        ADD_FAILURE() << "unscripted " << KindName(kind) << ": \"" << shown << "\"";
        return std::nullopt;
    }
    // Copied because pop_front destroys the element.
    Step step = steps_.front();
    steps_.pop_front();
    if (step.kind != kind) {
        ADD_FAILURE() << KindName(kind) << " \"" << shown << "\" where the script expects "
                      << KindName(step.kind) << " \"" << step.text << "\"";
        return std::nullopt;
    }
    // Other text fails the test but still returns the step, so the caller gets its scripted
    // answer.
    EXPECT_EQ(step.text, shown) << "step out of order or with other text";
    return step;
}

ui::MsgAnswer ScriptedPrompter::MsgBox(const std::string& text, ui::MsgButtons buttons,
                                       ui::MsgIcon icon) {
    auto step = Next(Kind::Message, text);
    if (!step) {
        // Without a matching step the answer is Cancel, whatever buttons the box offers.
        return ui::MsgAnswer::Cancel;
    }
    // Compared as integers so that a failure prints readable numbers for the enum class values.
    EXPECT_EQ(static_cast<int>(step->buttons), static_cast<int>(buttons))
        << "buttons of \"" << text << "\"";
    EXPECT_EQ(static_cast<int>(step->icon), static_cast<int>(icon)) << "icon of \"" << text << "\"";
    return step->answer;
}

std::optional<std::string> ScriptedPrompter::InputBox(const std::string& prompt,
                                                      const std::string& /*defaultText*/,
                                                      bool masked) {
    auto step = Next(Kind::Input, prompt);
    if (!step) {
        return std::nullopt;
    }
    EXPECT_EQ(step->masked, masked) << "masking of \"" << prompt << "\"";
    return step->reply;
}

std::optional<std::string> ScriptedPrompter::ChooseOpenFile(const std::string& title,
                                                            const std::string& /*filter*/,
                                                            const std::string& /*directory*/,
                                                            const std::string& /*ext*/) {
    auto step = Next(Kind::OpenFile, title);
    if (!step) {
        return std::nullopt;
    }
    return step->reply;
}

} // namespace testsupport
