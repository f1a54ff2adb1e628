/*
 * Runs the life of forms: load, show, hide, unload and the end of the program. Showing loads the
 * form if needed, and a modal show stays in RunModal before it returns. Flags on the form guard
 * against handlers that call back in, so after a handler has run the code checks them again. Once
 * ending_ is set, loading an unloaded form or showing any form throws ProgramEnded, and Deliver
 * refuses every handler.
 */
#include "ui/Forms.h"

#include "ui/ControlError.h"
#include "ui/ProgramEnded.h"

#include <utility>

namespace ui {

void Forms::Load(Form& form) {
    LoadForm(form, false);
}

void Forms::LoadForm(Form& form, bool forShow) {
    if (form.loaded_) {
        return;
    }
    if (ending_) {
        throw ProgramEnded{};
    }
    // Set before any hook or Form_Load runs, so a nested Load of the same form returns at once.
    form.loaded_ = true;
    Loaded(form);
    form.PrepareLoad(MeasureFrame(form));
    form.Changed(Change::Geometry);
    form.loading_ = true;
    try {
        form.Form_Load();
    } catch (...) {
        form.loading_ = false;
        form.showAfterLoad_ = false;
        throw;
    }
    form.loading_ = false;
    // A Show during Form_Load was only noted. When Show itself started the load it goes on to show
    // the form, so nothing is done here; Form_Load may also have unloaded the form.
    if (std::exchange(form.showAfterLoad_, false) && !forShow && form.loaded_) {
        Show(form, false);
    }
}

void Forms::ShowModal(Form& form) {
    Show(form, true);
}

void Forms::ShowModeless(Form& form) {
    Show(form, false);
}

void Forms::Show(Form& form, bool modal) {
    if (ending_) {
        throw ProgramEnded{};
    }
    if (form.loading_) {
        form.showAfterLoad_ = true;
        return;
    }
    if (modal && form.visible_) {
        throw ControlError(ControlError::kFormAlreadyShown,
                           "Form already displayed; can't show modally");
    }
    LoadForm(form, true);
    // Form_Load may have unloaded its own form, and then there is nothing to show.
    if (!form.loaded_) {
        return;
    }
    form.visible_ = true;
    form.modal_ = modal;
    Shown(form);
    if (!form.shownOnce_) {
        form.shownOnce_ = true;
        form.Form_Resize();
    }
    if (!modal) {
        return;
    }
    // Form_Resize may have hidden or unloaded the form, in which case the modal loop must not
    // start.
    if (form.visible_) {
        RunModal(form);
    }
    form.modal_ = false;
    if (ending_) {
        throw ProgramEnded{};
    }
}

void Forms::Hide(Form& form) {
    if (!form.visible_) {
        return;
    }
    form.visible_ = false;
    Hidden(form);
}

void Forms::Activate(Form& form) {
    if (form.visible_) {
        Activated(form);
    }
}

bool Forms::Unload(Form& form, UnloadMode mode) {
    if (!form.loaded_ || form.unloading_) {
        // Answers true for a form that is not loaded, and false for a call made while its unload
        // events are still running.
        return !form.loaded_;
    }
    form.unloading_ = true;
    bool cancel = false;
    try {
        form.Form_QueryUnload(cancel, mode);
        if (!cancel) {
            form.Form_Unload(cancel);
        }
    } catch (const ProgramEnded&) {
        // The end of the program can't be cancelled, so the unload is completed before the
        // exception travels on.
        FinishUnload(form);
        throw;
    }
    if (cancel) {
        form.unloading_ = false;
        return false;
    }
    FinishUnload(form);
    return true;
}

void Forms::FinishUnload(Form& form) {
    form.unloading_ = false;
    form.loaded_ = false;
    form.visible_ = false;
    form.shownOnce_ = false;
    Unloaded(form);
    // Detached before the design state returns, so nothing done in RestoreDesign reaches the view.
    form.AttachView(nullptr);
    form.RestoreDesign();
}

void Forms::EndProgram() {
    // An EndProgram call from inside endUnloads_ skips this block and goes straight to setting
    // ending_ and throwing, so the unloads aren't started twice. ending_ stays false until then,
    // which lets handlers run by the callback still load and show forms.
    if (!ending_ && !runningEndUnloads_) {
        runningEndUnloads_ = true;
        if (endUnloads_) {
            endUnloads_();
        }
        runningEndUnloads_ = false;
    }
    ending_ = true;
    throw ProgramEnded{};
}

bool Forms::Deliver(Source source, const std::function<void()>& handler) {
    // Only user input is held back by the busy flag; other sources are refused only once the
    // program is ending.
    if (ending_ || (source == Source::UserInput && pump_.Busy())) {
        return false;
    }
    handler();
    return true;
}

void Forms::UserClose(Form& form) {
    Deliver(Source::UserInput, [&] { Unload(form, UnloadMode::User); });
}

void Forms::FrameMeasured(Form& form, Size frame) {
    if (frame == form.frame_) {
        return;
    }
    // A form still at its loaded size keeps its design client area.
    const Size loaded{form.designClient_.width + form.frame_.width,
                      form.designClient_.height + form.frame_.height};
    // Tested with the old frame. With a design width of 4935 and a frame going from 120 to 150, an
    // outer width of 5055 becomes 5085, provided the height is unchanged too. A form resized since
    // loading keeps its outer size, and its client area absorbs the difference.
    if (form.Width() == loaded.width && form.Height() == loaded.height) {
        form.state_.geometry.width = form.designClient_.width + frame.width;
        form.state_.geometry.height = form.designClient_.height + frame.height;
    }
    form.frame_ = frame;
    form.Changed(Change::Geometry);
    if (form.loaded_) {
        form.Form_Resize();
    }
}

void Forms::ProgramEndedAtEntry() {
    ending_ = true;
    Ending();
}

} // namespace ui
