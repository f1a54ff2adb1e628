/*
 * Checks the two list types of the store: a buffer that keeps its items sorted, and a list of
 * numbered slots with a fixed limit.
 */
#include "store/SlotList.h"
#include "store/SortBuffer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Reads by index from 0, so the result shows the order the buffer itself keeps.
std::vector<std::string> Items(const store::SortBuffer& buffer) {
    std::vector<std::string> items;
    for (int i = 0; i < buffer.ListCount(); ++i) {
        items.push_back(buffer.List(i));
    }
    return items;
}

TEST(SortBufferTest, KeepsCollationOrderWhenAddsRemovesAndReadsInterleave) {
    store::SortBuffer buffer;
    for (const char* item : {"panel.cfg*b", "Aircraft.cfg*1", "aircraft.cfg*2", "Model.mdl*x"}) {
        buffer.Add(item);
    }
    // Reading between the adds matters: items added after a read must still land in their sorted
    // place.
    ASSERT_EQ(buffer.List(0).substr(0, 12), "Aircraft.cfg");
    buffer.Add("AIRCRAFT.CFG*3");
    buffer.Add("a.txt*4");
    // The last item at this point is "panel.cfg*b", which is why it does not appear in the
    // expected list.
    buffer.RemoveItem(buffer.ListCount() - 1);
    buffer.Add("zz*5");
    EXPECT_EQ(Items(buffer),
              (std::vector<std::string>{"a.txt*4", "Aircraft.cfg*1", "aircraft.cfg*2",
                                        "AIRCRAFT.CFG*3", "Model.mdl*x", "zz*5"}));
}

TEST(SlotListTest, CapacityIsALimitNotAnAllocation) {
    store::SlotList list(500000);
    EXPECT_EQ(list.Capacity(), 500000);
    EXPECT_TRUE(list(250000).empty());
    // Slots count from 1, and a write beyond the capacity is refused with false.
    EXPECT_TRUE(list.Set(3, "c"));
    EXPECT_FALSE(list.Set(500001, "x"));
    // Filled stops at the first empty slot. Slot 3 is set but slot 1 is not, so nothing is
    // returned until 1 and 2 are filled.
    EXPECT_TRUE(list.Filled().empty());
    list.Set(1, "a");
    list.Set(2, "b");
    EXPECT_EQ(list.Filled().size(), 3u);

    store::SlotList smaller(2);
    // The target keeps its own capacity and drops what does not fit, so the third item is lost.
    smaller.AssignFrom(list);
    EXPECT_EQ(smaller.Filled().size(), 2u);
    EXPECT_TRUE(smaller(3).empty());
}

} // namespace
