#include "ui/EventPump.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace uitest {
namespace {

using std::chrono::milliseconds;

// A pump on a clock the test moves; records when repaints were let run.
class ClockedPump : public ui::EventPump {
public:
    milliseconds now{1000};
    std::vector<milliseconds> repaints;
    void LetPendingRepaintsRun() override { repaints.push_back(now); }

protected:
    Clock::time_point Now() const override { return Clock::time_point(now); }
};

TEST(EventPumpTest, LongLoopNeverKeepsTheWindowWaitingLongerThanTheInterval) {
    struct Row {
        const char* name;
        milliseconds step; // between two calls of the loop
    };
    for (const Row row : {Row{"fast loop", milliseconds(1)}, Row{"slow loop", milliseconds(30)},
                          Row{"slower than the interval", milliseconds(150)}}) {
        ClockedPump pump;
        for (int i = 0; i < 200; ++i) {
            pump.KeepWindowLive();
            pump.now += row.step;
        }
        ASSERT_FALSE(pump.repaints.empty()) << row.name;
        EXPECT_EQ(pump.repaints.front(), milliseconds(1000)) << row.name;
        for (std::size_t i = 1; i < pump.repaints.size(); ++i) {
            const milliseconds gap = pump.repaints[i] - pump.repaints[i - 1];
            EXPECT_LE(gap, std::max(ui::EventPump::kRepaintInterval, row.step)) << row.name;
            // Not at every call: a fast loop is not slowed by repainting.
            EXPECT_GE(gap, ui::EventPump::kRepaintInterval / 2) << row.name;
        }
    }
}

// A pump on the real clock that counts its repaints.
class CountingPump : public ui::EventPump {
public:
    std::atomic<int> repaints{0};
    void LetPendingRepaintsRun() override { ++repaints; }
};

TEST(EventPumpTest, ABlockingCallRunsWhileTheWindowRepaints) {
    CountingPump pump;
    // The call ends only once the window has repainted three times meanwhile.
    const int answer = pump.KeepWindowLiveWhile([&pump] {
        while (pump.repaints < 3) {
            std::this_thread::sleep_for(milliseconds(5));
        }
        return 42;
    });
    EXPECT_EQ(answer, 42);
    EXPECT_GE(pump.repaints, 3);
}

TEST(EventPumpTest, WhatABlockingCallThrowsReachesTheCaller) {
    CountingPump pump;
    EXPECT_THROW(
        pump.KeepWindowLiveWhile([]() -> void { throw std::runtime_error("flush failed"); }),
        std::runtime_error);
}

} // namespace
} // namespace uitest
