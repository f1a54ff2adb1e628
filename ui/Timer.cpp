/*
 * Keeps the interval beside a design copy that RestoreDesignState brings back, and passes each
 * Tick to the handler if one is set.
 */
#include "ui/Timer.h"

namespace ui {

// Fills the design interval too, so a restore before any save gives intervalMs.
Timer::Timer(Form& form, std::string name, int intervalMs, bool enabled)
    : Control(form, ControlKind::Timer, std::move(name), {}), interval_(intervalMs),
      designInterval_(intervalMs) {
    SetEnabled(enabled);
}

void Timer::SetInterval(int intervalMs) {
    interval_ = intervalMs;
    Changed(Change::Interval);
}

void Timer::Tick() {
    if (OnTimer) {
        OnTimer();
    }
}

void Timer::SaveDesignState() {
    Control::SaveDesignState();
    designInterval_ = interval_;
}

void Timer::RestoreDesignState() {
    Control::RestoreDesignState();
    interval_ = designInterval_;
}

} // namespace ui
