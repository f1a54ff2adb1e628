/*
 * Keeps a window for each loaded form and turns the hooks of the form service into Qt calls.
 * Loaded creates the view, the other hooks show, hide or raise it, and Unloaded dismisses it and
 * quits the application's loop once no view is left. A modal form adds a nested loop, which
 * Hidden, Unloaded and Ending find through modalLoops_. Views are held by QPointer, so one that Qt
 * deleted reads as null.
 */
#include "qtui/QtForms.h"

#include "qtui/FixedDialogFrame.h"
#include "qtui/FormWidget.h"
#include "qtui/QtScreen.h"
#include "ui/ProgramEnded.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QEventLoop>
#include <exception>

namespace qtui {

QtForms::QtForms(ui::EventPump& pump) : ui::Forms(pump), dpi_(ScreenDpi()) {}

QtForms::~QtForms() {
    for (auto& [form, view] : views_) {
        if (view) {
            // Detached first, so that the form does not keep a pointer to a deleted view.
            const_cast<ui::Form*>(form)->AttachView(nullptr);
            delete view.data();
        }
    }
    for (const QPointer<FormWidget>& view : retired_) {
        delete view.data();
    }
}

bool QtForms::Dispatch(Source source, const std::function<void()>& handler) {
    try {
        return Deliver(source, handler);
    } catch (const ui::ProgramEnded&) {
        ProgramEndedAtEntry();
        return true;
    } catch (const std::exception& error) {
        ShowCriticalMessage(QString("Run-time error:\n\n") + QString::fromUtf8(error.what()));
        ProgramEndedAtEntry();
        return true;
    }
}

int QtForms::Run(const std::function<void()>& start) {
    running_ = true;
    Dispatch(Source::System, start);
    // A quit asked for before exec has no effect, so the loop is not entered if start has ended
    // the program or left no form loaded.
    if (!ProgramEnding() && !views_.empty()) {
        QApplication::exec();
    }
    running_ = false;
    return 0;
}

FormWidget* QtForms::ViewOf(const ui::Form& form) const {
    const auto found = views_.find(&form);
    return found == views_.end() ? nullptr : found->second.data();
}

void QtForms::RememberFrame(ui::BorderStyle border, QSize framePixels) {
    frames_[border] = framePixels;
}

void QtForms::Retire(FormWidget* view) {
    // Views deleted since the last call are dropped here, which keeps the list from growing.
    std::erase_if(retired_, [](const QPointer<FormWidget>& gone) { return gone.isNull(); });
    retired_.emplace_back(view);
}

QSize QtForms::FrameOf(ui::BorderStyle border) const {
    if (border != ui::BorderStyle::None) {
        if (const auto found = frames_.find(border); found != frames_.end()) {
            return found->second;
        }
    }
    return {0, 0};
}

ui::Size QtForms::MeasureFrame(const ui::Form& form) {
    const QSize frame = FrameOf(form.Border());
    const FormWidget* view = ViewOf(form);
    const int menu = view != nullptr ? view->MenuBarHeight() : 0;
    // The menu bar counts as part of the frame: at 96 DPI a frame 30 pixels high and a menu bar of
    // 20 give 50 pixels, or 750 twips.
    return {ui::PixelsToTwips(frame.width(), dpi_), ui::PixelsToTwips(frame.height() + menu, dpi_)};
}

void QtForms::Loaded(ui::Form& form) {
    auto* view = new FormWidget(form, *this);
    views_[&form] = view;
    form.AttachView(view);
}

void QtForms::Shown(ui::Form& form) {
    if (FormWidget* view = ViewOf(form)) {
        view->ShowForm();
    }
}

void QtForms::RunModal(ui::Form& form) {
    QEventLoop loop;
    modalLoops_[&form] = &loop;
    // A form already hidden or unloaded would have nothing left to quit this loop.
    if (form.IsLoaded() && form.Visible() && !ProgramEnding()) {
        loop.exec();
    }
    modalLoops_.erase(&form);
}

void QtForms::LeaveModalLoop(const ui::Form& form) {
    if (const auto found = modalLoops_.find(&form); found != modalLoops_.end()) {
        // Only asks the loop to return; RunModal removes the entry once exec is back.
        found->second->quit();
    }
}

void QtForms::Hidden(ui::Form& form) {
    if (FormWidget* view = ViewOf(form)) {
        view->hide();
    }
    LeaveModalLoop(form);
}

void QtForms::Activated(ui::Form& form) {
    if (FormWidget* view = ViewOf(form)) {
        view->raise();
        view->activateWindow();
    }
}

void QtForms::Unloaded(ui::Form& form) {
    LeaveModalLoop(form);
    if (FormWidget* view = ViewOf(form)) {
        view->Dismiss();
    }
    views_.erase(&form);
    // Outside Run, unloading the last form does not quit the application.
    if (running_ && views_.empty()) {
        QApplication::quit();
    }
}

void QtForms::ViewGone(const ui::Form& form) {
    LeaveModalLoop(form);
    views_.erase(&form);
}

void QtForms::Ending() {
    for (auto& [form, loop] : modalLoops_) {
        loop->quit();
    }
    for (auto& [form, view] : views_) {
        if (view) {
            view->hide();
        }
    }
    QApplication::quit();
}

} // namespace qtui
