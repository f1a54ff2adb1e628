#pragma once

#include "ui/EventPump.h"

#include <algorithm>
#include <chrono>

namespace benchmarks {

// Times the longest stretch a command keeps the window from painting: from its start to the
// first repaint, between two repaints, and from the last repaint to its end.
class RepaintGapPump : public ui::EventPump {
public:
    void LetPendingRepaintsRun() override {
        if (commandRuns_) {
            Mark();
        }
    }

    void CommandStarts() {
        commandRuns_ = true;
        last_ = Clock::now();
    }
    void CommandEnded() {
        Mark();
        commandRuns_ = false;
    }
    double LongestGapMs() const {
        return std::chrono::duration<double, std::milli>(longest_).count();
    }

private:
    void Mark() {
        const Clock::time_point now = Clock::now();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }

    // Repaints outside a command (the package load before it) are not timed.
    bool commandRuns_ = false;
    Clock::time_point last_{};
    Clock::duration longest_{};
};

} // namespace benchmarks
