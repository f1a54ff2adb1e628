#pragma once

namespace ui {

// Lets pending repaints and progress run during a long operation, without taking user input.
// While the busy flag is set, the Forms service refuses clicks, commands and closing.
class EventPump {
public:
    virtual ~EventPump() = default;

    virtual void LetPendingRepaintsRun() = 0;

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

private:
    int busyDepth_ = 0;
};

} // namespace ui
