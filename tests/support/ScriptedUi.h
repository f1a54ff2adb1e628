#pragma once

#include "tests/support/RecordingPump.h"
#include "tests/support/ScriptedPrompter.h"
#include "ui/Forms.h"

namespace testsupport {

namespace detail {
struct PumpHolder {
    RecordingPump pump;
};
} // namespace detail

// The Forms service of the tests. A form shown modal takes the next step of the script
// (ExpectModal); when the steps leave it loaded, or it was not scripted, the test fails and
// the form is unloaded so the code under test goes on. Modeless forms are only marked shown.
// Frames are fixed by border style: none, kFixedDialogFrame, kSizableFrame (menus add nothing).
class ScriptedUi : private detail::PumpHolder, public ui::Forms {
public:
    static constexpr ui::Size kFixedDialogFrame{90, 390};
    static constexpr ui::Size kSizableFrame{120, 420};

    explicit ScriptedUi(ScriptedPrompter& script) : ui::Forms(pump), script_(script) {}

    // The frame of the form's border style, for every headless forms service of the tests.
    static ui::Size FrameOf(const ui::Form& form);

    RecordingPump& Pump() { return pump; }
    // The form last given the focus; null when none was.
    const ui::Form* ActiveForm() const { return active_; }
    ScriptedPrompter& Script() { return script_; }

protected:
    ui::Size MeasureFrame(const ui::Form& form) override;
    void Loaded(ui::Form&) override {}
    void Shown(ui::Form&) override {}
    void RunModal(ui::Form& form) override;
    void Hidden(ui::Form&) override {}
    void Activated(ui::Form& form) override { active_ = &form; }
    void Unloaded(ui::Form&) override {}
    void Ending() override {}

private:
    ScriptedPrompter& script_;
    const ui::Form* active_ = nullptr;
};

} // namespace testsupport
