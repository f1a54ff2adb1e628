#pragma once

#include "ui/EventPump.h"
#include "ui/Form.h"
#include "ui/Geometry.h"

#include <functional>

namespace ui {

// Loading, showing and unloading forms, and the end of the program. The toolkit (or the test
// script) supplies the hooks below; the sequence of events is the same for both.
//
// Load runs Form_Load once until the form is unloaded. ShowModal loads and shows the form and
// returns once it is hidden or unloaded; ShowModeless returns at once. A form shown while its
// own Form_Load runs (from a timer tick during the Load's dialogs) appears when that Load ends.
// Unload runs Form_QueryUnload and Form_Unload (either may cancel) and brings the form's controls
// back to their design state.
//
// EndProgram runs the program's unloads (the hook) and throws ProgramEnded, which unwinds to
// the toolkit's entry into our code. From then on ShowModal throws ProgramEnded at once and no
// event is delivered.
class Forms {
public:
    explicit Forms(EventPump& pump) : pump_(pump) {}
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;
    virtual ~Forms() = default;

    void Load(Form& form);
    void ShowModal(Form& form);
    void ShowModeless(Form& form);
    void Hide(Form& form);
    // Gives a shown form the focus (brings its window to the front).
    void Activate(Form& form);
    // False when Form_QueryUnload or Form_Unload cancelled.
    bool Unload(Form& form, UnloadMode mode = UnloadMode::Code);
    bool IsLoaded(const Form& form) const { return form.IsLoaded(); }

    void SetEndProgramUnloads(std::function<void()> unloads) { endUnloads_ = std::move(unloads); }
    [[noreturn]] void EndProgram();
    bool ProgramEnding() const { return ending_; }

    EventPump& Pump() const { return pump_; }

    // The one way an event from the toolkit reaches our code. User input (clicks, commands,
    // typing, closing) is refused while the pump is busy; every event is refused once the
    // program is ending. False when refused. ProgramEnded passes through: the toolkit's
    // entry catches it (see ProgramEndedAtEntry).
    enum class Source { UserInput, System };
    bool Deliver(Source source, const std::function<void()>& handler);
    // The user's close box: QueryUnload and Unload with UnloadMode::User; refused while busy.
    void UserClose(Form& form);

    // The view measured another frame than the one the form was loaded with (a window
    // manager tells it late). A form still at its loaded size keeps its client area and its
    // outer size grows by the difference; otherwise the outer size stays.
    void FrameMeasured(Form& form, Size frame);

    // Called by the toolkit's entry that caught ProgramEnded: marks the session as ending and
    // lets the toolkit close its dialogs and quit its loop.
    void ProgramEndedAtEntry();

protected:
    // The frame (borders, caption and menu bar, both sides added) of the form, in twips.
    virtual Size MeasureFrame(const Form& form) = 0;
    // The form was loaded: attach a view (before Form_Load runs).
    virtual void Loaded(Form& form) = 0;
    // Show the loaded form's view.
    virtual void Shown(Form& form) = 0;
    // Wait until the form is hidden or unloaded.
    virtual void RunModal(Form& form) = 0;
    virtual void Hidden(Form& form) = 0;
    virtual void Activated(Form& form) = 0;
    // The form was unloaded: detach and drop its view.
    virtual void Unloaded(Form& form) = 0;
    // Close dialogs and quit the event loop.
    virtual void Ending() = 0;

private:
    void Show(Form& form, bool modal);
    void LoadForm(Form& form, bool forShow);
    void FinishUnload(Form& form);

    EventPump& pump_;
    std::function<void()> endUnloads_;
    bool ending_ = false;
    bool runningEndUnloads_ = false;
};

} // namespace ui
