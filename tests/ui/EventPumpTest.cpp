#include "ui/EventPump.h"

#include <gtest/gtest.h>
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

} // namespace
} // namespace uitest
