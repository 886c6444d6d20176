#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <utility>

#include "engine/tasks/DueHeap.h"

using Engine::Tasks::Detail::DueHeap;

namespace {

// Against an ordered set: bursts of pushes and pops of every size, many equal due times, and the heap
// growing to a few thousand entries and draining again (so every level and the shrinking are crossed).
TEST(DueHeap, PopsInDueThenKeyOrderThroughGrowthAndShrinkage) {
    std::mt19937_64 random(7);
    DueHeap heap;
    std::set<std::pair<std::uint64_t, std::uint64_t>> expected;
    std::uint64_t key = 0;
    for (int round = 0; round < 40; ++round) {
        const bool growing = round % 8 < 5;
        const int pushes = static_cast<int>(random() % (growing ? 900 : 100));
        const int pops = static_cast<int>(random() % (growing ? 300 : 1500));
        for (int i = 0; i < pushes; ++i) {
            DueHeap::Entry e{random() % 50, ++key};
            heap.Push(e);
            expected.insert({e.due, e.key});
        }
        for (int i = 0; i < pops && !expected.empty(); ++i) {
            ASSERT_EQ(heap.Size(), expected.size());
            auto want = *expected.begin();
            expected.erase(expected.begin());
            EXPECT_EQ(heap.Front().key, want.second);
            DueHeap::Entry got = heap.Pop();
            ASSERT_EQ(std::make_pair(got.due, got.key), want) << "round " << round << " pop " << i;
        }
    }
    while (!expected.empty()) {
        auto want = *expected.begin();
        expected.erase(expected.begin());
        DueHeap::Entry got = heap.Pop();
        ASSERT_EQ(std::make_pair(got.due, got.key), want);
    }
    EXPECT_TRUE(heap.Empty());
}

}  // namespace
