// Counts heap allocations to show that the per-frame paths of this module allocate nothing in steady
// state: log lines of ordinary length and the start-of-frame drain of the main-thread queue.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Random.h"
#include "engine/testing/CountingAllocator.h"

namespace {

struct QuietSink final : gk::LogSink {
    int lines = 0;
    void onLog(gk::LogLevel, const char*, const char*) override { ++lines; }
};

TEST(Allocation, LoggingOrdinaryLinesAllocatesNothing)
{
    QuietSink sink;
    gk::setLogSink(&sink);
    long allocations = 0;
    {
        gk::allocations::start();
        for (int i = 0; i < 100; ++i) {
            gk::log("--->  X : %2.0f  Y : %2.0f", 10.0 * i, 20.0);
            gk::logTagged("GoogleAnalyticsJni", "called");
            gk::logError("file \"%s\": cannot open", "mainbg.jpg");
        }
        allocations = gk::allocations::stop();
    }
    gk::setLogSink(nullptr);
    EXPECT_EQ(sink.lines, 300);
    EXPECT_EQ(allocations, 0);
}

TEST(Allocation, DrainingTheMainThreadQueueEachFrameAllocatesNothingOnceWarm)
{
    int ran = 0;
    // Warm up: the queue's buffers reach their working size.
    for (int i = 0; i < 4; ++i) {
        gk::runOnMainThread([&ran] { ++ran; });
        gk::drainMainThreadQueue();
    }
    long allocations = 0;
    {
        gk::allocations::start();
        for (int frame = 0; frame < 600; ++frame) {
            if (frame % 60 == 0) gk::runOnMainThread([&ran] { ++ran; });  // small task: no allocation
            gk::drainMainThreadQueue();
            gk::random32();
            gk::randomLrand48();
        }
        allocations = gk::allocations::stop();
    }
    EXPECT_EQ(ran, 14);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
