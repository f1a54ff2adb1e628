#pragma once

#include "ui/Control.h"

#include <QWidget>
#include <memory>

namespace qtui {

class FormWidget;

// Draws one control and turns the user's input on it into calls on the model. The common
// properties (geometry, enabled, visible, tooltip, colours, font) are drawn here; each kind
// draws the rest in SyncOwn.
class ControlView {
public:
    ControlView(FormWidget& owner, ui::Control& control) : owner_(owner), control_(control) {}
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;
    virtual ~ControlView() = default;

    // Null for controls without a widget (timers).
    virtual QWidget* Widget() const = 0;
    // Labels, images, shapes and lines lie below the other controls, as drawn controls do.
    virtual bool Graphical() const { return false; }
    // The page widget of a tab control; null for other kinds.
    virtual QWidget* Page(int /*page*/) const { return nullptr; }

    void Sync(ui::Change what);
    void SyncAll();

    const ui::Control& Model() const { return control_; }

protected:
    virtual void SyncOwn(ui::Change what) = 0;
    virtual void SyncGeometry();
    void SyncAppearance();

    FormWidget& owner_;
    ui::Control& control_;
    // Set while the model is drawn, so the widget's signals are not taken for user input.
    bool syncing_ = false;
};

// Makes the view of a control inside parent.
std::unique_ptr<ControlView> MakeControlView(FormWidget& owner, ui::Control& control,
                                             QWidget* parent);

// Runs a change of the widget without its signals reaching the model.
class SyncGuard {
public:
    explicit SyncGuard(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~SyncGuard() { flag_ = was_; }
    SyncGuard(const SyncGuard&) = delete;
    SyncGuard& operator=(const SyncGuard&) = delete;

private:
    bool& flag_;
    bool was_;
};

} // namespace qtui
