/*
 * Checks the queue that carries tasks from any thread to the one that drains it. Posting only
 * stores a task; a drain runs those already waiting, on its own thread, and returns how many it
 * ran. Tasks queued during a drain stay for the next one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/platform/MainThreadQueue.h"

namespace {

TEST(MainThreadQueue, TasksPostedFromOtherThreadsRunOnTheDrainingThreadInTheirOrder)
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    std::vector<std::vector<int>> seen(kThreads);
    // Neither vector needs a lock, although four threads post: the tasks that write them run
    // later, in the drain on this thread.
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &seen, &ranOn] {
            for (int i = 0; i < kPerThread; ++i) {
                gk::runOnMainThread([t, i, &seen, &ranOn] {
                    seen[t].push_back(i);
                    ranOn.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    for (auto& thread : threads) thread.join();

    EXPECT_EQ(gk::getPendingMainThreadTasks(), kThreads * kPerThread);
    EXPECT_EQ(gk::drainMainThreadQueue(), kThreads * kPerThread);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t(kPerThread));
        // Order is promised per posting thread; how the threads interleave is not checked.
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i);
    }
    for (auto id : ranOn) ASSERT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(gk::drainMainThreadQueue(), 0);
}

TEST(MainThreadQueue, ATaskQueuedWhileDrainingWaitsForTheNextFrame)
{
    std::vector<int> order;
    gk::runOnMainThread([&] {
        order.push_back(1);
        gk::runOnMainThread([&] { order.push_back(3); });
        // Draining from inside a task must not run what was just queued.
        EXPECT_EQ(gk::drainMainThreadQueue(), 0);
    });
    gk::runOnMainThread([&] { order.push_back(2); });

    // Runs 1 and 2. The task that adds 3 was queued by the first one, so it is left pending.
    EXPECT_EQ(gk::drainMainThreadQueue(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(gk::getPendingMainThreadTasks(), 1);
    EXPECT_EQ(gk::drainMainThreadQueue(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, PostingConcurrentlyWithDrainingLosesNothing)
{
    std::atomic<int> ran{0};
    constexpr int kTasks = 5000;
    std::thread poster([&] {
        for (int i = 0; i < kTasks; ++i) gk::runOnMainThread([&] { ++ran; });
    });
    while (ran.load() < kTasks) gk::drainMainThreadQueue();
    poster.join();
    // The loop above ends only once 5000 tasks have run, so a lost one would hang it; this drain
    // would expose a task queued twice.
    gk::drainMainThreadQueue();
    EXPECT_EQ(ran.load(), kTasks);
}

}  // namespace
