/*
 * Gives every form a fixed frame by border style and plays a modal showing through the script,
 * then makes sure the form is gone so the code that showed it can go on.
 */
#include "tests/support/ScriptedUi.h"

#include <gtest/gtest.h>

namespace testsupport {

ui::Size ScriptedUi::MeasureFrame(const ui::Form& form) {
    return FrameOf(form);
}

ui::Size ScriptedUi::FrameOf(const ui::Form& form) {
    switch (form.Border()) {
    case ui::BorderStyle::None:
        return {};
    case ui::BorderStyle::FixedDialog:
        return kFixedDialogFrame;
    case ui::BorderStyle::Sizable:
        return kSizableFrame;
    }
    return {};
}

void ScriptedUi::RunModal(ui::Form& form) {
    const bool scripted = script_.RunModal(form);
    if (scripted && form.IsLoaded()) {
        ADD_FAILURE() << "the scripted steps left modal form " << form.Name() << " loaded";
    }
    if (form.IsLoaded()) {
        // Hide is the fallback for a form that is still there after Unload returned false.
        if (!Unload(form)) {
            Hide(form);
        }
    }
}

} // namespace testsupport
