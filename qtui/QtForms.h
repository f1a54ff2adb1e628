#pragma once

#include "ui/Forms.h"

#include <QPointer>
#include <functional>
#include <map>
#include <vector>

class QEventLoop;

namespace qtui {

class FormWidget;

// The Forms service on Qt Widgets: each loaded form gets a FormWidget; a modal form runs a
// local event loop until it is hidden or unloaded.
//
// Dispatch is the one way Qt calls into our code. It catches ui::ProgramEnded there: the
// session is marked as ending, the modal loops are left, every window is hidden and the
// application's loop quits; ShowModal then rethrows it in the code that showed the dialog,
// until it reaches the next entry. An error that escapes a handler is shown as a run-time
// error and ends the program the same way, since it cannot be let through Qt.
class QtForms : public ui::Forms {
public:
    explicit QtForms(ui::EventPump& pump);
    ~QtForms() override;

    bool Dispatch(Source source, const std::function<void()>& handler);

    // Runs start (which shows the first form) and then the application's event loop until
    // the program ends or every form is unloaded. Returns the exit code.
    int Run(const std::function<void()>& start);

    // The window of a loaded form; null when it is not loaded.
    FormWidget* ViewOf(const ui::Form& form) const;
    double Dpi() const { return dpi_; }

    // The view measured the frame of a window of this border style (pixels).
    void RememberFrame(ui::BorderStyle border, QSize framePixels);
    // The frame last measured for windows of this border style; none before the first.
    QSize FrameOf(ui::BorderStyle border) const;
    // A dismissed view that waits for a handler of its form to return; deleted with the
    // service if it is still waiting then.
    void Retire(FormWidget* view);

protected:
    ui::Size MeasureFrame(const ui::Form& form) override;
    void Loaded(ui::Form& form) override;
    void Shown(ui::Form& form) override;
    void RunModal(ui::Form& form) override;
    void Hidden(ui::Form& form) override;
    void Activated(ui::Form& form) override;
    void Unloaded(ui::Form& form) override;
    void Ending() override;

private:
    friend class FormWidget;
    void ViewGone(const ui::Form& form);
    void LeaveModalLoop(const ui::Form& form);

    double dpi_;
    std::map<const ui::Form*, QPointer<FormWidget>> views_;
    std::map<const ui::Form*, QEventLoop*> modalLoops_;
    std::map<ui::BorderStyle, QSize> frames_;
    std::vector<QPointer<FormWidget>> retired_;
    bool running_ = false;
};

} // namespace qtui
