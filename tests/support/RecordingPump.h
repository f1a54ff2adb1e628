#pragma once

#include "ui/EventPump.h"

#include <chrono>

namespace testsupport {

// Counts the pumps and whether the busy flag was set at each. With a step, its clock moves
// by the step at each look, as if every step of work took that long.
class RecordingPump : public ui::EventPump {
public:
    int pumped = 0;
    int pumpedWhileIdle = 0;
    std::chrono::milliseconds step{0};
    void LetPendingRepaintsRun() override {
        ++pumped;
        if (!Busy()) {
            ++pumpedWhileIdle;
        }
    }

protected:
    Clock::time_point Now() const override {
        if (step.count() == 0) {
            return EventPump::Now();
        }
        elapsed_ += step;
        return Clock::time_point(elapsed_);
    }

private:
    mutable std::chrono::milliseconds elapsed_{1000};
};

} // namespace testsupport
