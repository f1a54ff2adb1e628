#pragma once

#include <chrono>

namespace ui {

// Lets pending repaints and progress run during a long operation, without taking user input.
// While the busy flag is set, the Forms service refuses clicks, commands and closing.
class EventPump {
public:
    using Clock = std::chrono::steady_clock;
    // The longest a long operation keeps the window from painting.
    static constexpr std::chrono::milliseconds kRepaintInterval{100};

    virtual ~EventPump() = default;

    virtual void LetPendingRepaintsRun() = 0;

    // Called often from a long loop: lets pending repaints run whenever half the interval has
    // passed since they last ran, so the window never waits longer than the interval.
    void KeepWindowLive() {
        const Clock::time_point now = Now();
        if (now - lastRepaints_ >= kRepaintInterval / 2) {
            lastRepaints_ = now;
            LetPendingRepaintsRun();
        }
    }

    bool Busy() const { return busyDepth_ > 0; }

    // Busy for the lifetime of the scope; scopes nest.
    class BusyScope {
    public:
        explicit BusyScope(EventPump& pump) : pump_(pump) { ++pump_.busyDepth_; }
        ~BusyScope() { --pump_.busyDepth_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        EventPump& pump_;
    };

protected:
    virtual Clock::time_point Now() const { return Clock::now(); }

private:
    int busyDepth_ = 0;
    Clock::time_point lastRepaints_{};
};

} // namespace ui
