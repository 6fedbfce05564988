/*
 * Checks CustomQueue, a list of timed actions driven by one clock that Update advances. The first
 * AddEvent starts the clock, Update fires what has come due, and DelEvent removes the fired
 * entries and stops the queue once none are left. The later tests cover actions that throw and
 * actions that change the queue while it is being walked.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/CustomQueue.h"

namespace custom_queue_test {

TEST(CustomQueue, FiresDueEntriesInInsertionOrder) {
    CustomQueue queue;
    std::vector<std::string> fired;
    EXPECT_FALSE(queue.isPlaying());
    queue.AddEvent(1.0f, [&] { fired.push_back("1s"); });
    queue.AddEvent(0.5f, [&] { fired.push_back("0.5s"); });
    queue.AddEvent(3.0f, [&] { fired.push_back("3s"); });
    EXPECT_TRUE(queue.isPlaying());
    queue.Update(2.0f);
    // Both entries are due at 2.0, and they fire in the order they were added, not by their times.
    EXPECT_EQ(fired, (std::vector<std::string>{"1s", "0.5s"}));
    queue.Update(0.5f);
    EXPECT_EQ(fired.size(), 2u);  // fired entries stay listed but do not fire again
    EXPECT_EQ(queue.Count(), 3);
    // The clock reaches 2.0 + 0.5 + 0.5 = 3.0, and an entry whose time equals the clock is due.
    queue.Update(0.5f);
    EXPECT_EQ(fired.back(), "3s");
}

TEST(CustomQueue, ZeroUpdateFiresEntriesAtOrBelowTheClock) {
    CustomQueue queue;
    int fired = 0;
    queue.AddEvent(0.0f, [&] { ++fired; });
    queue.AddEvent(-1.0f, [&] { ++fired; });
    queue.AddEvent(0.1f, [&] { ++fired; });
    queue.AddEvent(0.0f, nullptr);  // no action: marked fired all the same
    queue.Update(0.0f);
    EXPECT_EQ(fired, 2);
    // Three of the four entries count as fired, the one without an action included, so the entry
    // at 0.1 remains and keeps the queue playing.
    queue.DelEvent();
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_TRUE(queue.isPlaying());
}

TEST(CustomQueue, DelEventStopsAnEmptyQueue) {
    CustomQueue queue;
    queue.Update(5.0f);  // not playing: the clock does not run
    EXPECT_EQ(queue.queueTimer(), 0.0f);
    queue.AddEvent(1.0f, [] {});
    queue.Update(1.5f);
    queue.DelEvent();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_FALSE(queue.isPlaying());
    EXPECT_EQ(queue.queueTimer(), 0.0f);
}

TEST(CustomQueue, ClearCacheKeepsTheClockUntilDelEvent) {
    CustomQueue queue;
    queue.AddEvent(10.0f, [] {});
    queue.Update(2.0f);
    queue.ClearCache();
    // ClearCache empties the list but does not stop the queue, so the clock goes on from 2.0 to
    // 3.0. An entry for 3.5 added now is therefore due after 0.5 more.
    EXPECT_EQ(queue.Count(), 0);
    queue.Update(1.0f);
    EXPECT_EQ(queue.queueTimer(), 3.0f);
    // Times count from when the queue last started, not from when an entry was added.
    int fired = 0;
    queue.AddEvent(3.5f, [&] { ++fired; });
    queue.Update(0.5f);
    EXPECT_EQ(fired, 1);
    queue.DelEvent();
    EXPECT_EQ(queue.queueTimer(), 0.0f);
    EXPECT_FALSE(queue.isPlaying());
}

TEST(CustomQueue, ThrowingActionStaysUnfired) {
    CustomQueue queue;
    int calls = 0;
    int after = 0;
    queue.AddEvent(0.0f, [&] {
        if (++calls == 1) throw std::runtime_error("boom");
    });
    queue.AddEvent(0.0f, [&] { ++after; });
    EXPECT_THROW(queue.Update(0.1f), std::runtime_error);
    EXPECT_EQ(after, 0);  // the update stopped
    queue.Update(0.0f);
    // An entry is marked as fired after its action returns, so the one that threw is called again,
    // and the entry behind it gets its turn.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(after, 1);
}

TEST(CustomQueue, ActionsMayChangeTheQueue) {
    CustomQueue queue;
    int fired = 0;
    queue.AddEvent(0.0f, [&] {
        ++fired;
        for (int i = 0; i < 100; ++i) queue.AddEvent(0.0f, [&] { ++fired; });
    });
    queue.Update(0.0f);
    // Entries added during the walk are reached by the same Update: 1 + 100 = 101.
    EXPECT_EQ(fired, 101);
    queue.AddEvent(0.0f, [&] { queue.ClearCache(); });
    queue.AddEvent(0.0f, [&] { ++fired; });
    // Clearing from inside an action ends the walk: the entry behind it is gone and the count
    // stays at 101.
    queue.Update(0.0f);
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(fired, 101);
}

}  // namespace custom_queue_test
