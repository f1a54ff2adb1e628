#pragma once

#include <chrono>
#include <future>
#include <utility>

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

    // Runs work, one call that blocks for long with no loop to pace (the flush of a whole
    // command's writes), on a thread of its own while this thread keeps the window live;
    // answers what work answers or throws what it throws. work must share nothing with what
    // a repaint runs.
    template <class Work> auto KeepWindowLiveWhile(Work&& work) {
        auto done = std::async(std::launch::async, std::forward<Work>(work));
        // Looks often enough that the repaint falls due at most a quarter interval late.
        while (done.wait_for(kRepaintInterval / 4) != std::future_status::ready) {
            KeepWindowLive();
        }
        return done.get();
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
