#pragma once

#include "ui/Control.h"

#include <functional>

namespace ui {

// Ticks every Interval milliseconds while enabled and its form is loaded. Tests tick it
// themselves with Tick().
class Timer : public Control {
public:
    Timer(Form& form, std::string name, int intervalMs, bool enabled = true);

    int Interval() const { return interval_; }
    void SetInterval(int intervalMs);

    // Runs OnTimer.
    void Tick();
    std::function<void()> OnTimer;

private:
    void SaveDesignState() override;
    void RestoreDesignState() override;
    int interval_;
    int designInterval_;
};

} // namespace ui
