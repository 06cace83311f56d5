// Long runs of the game drawn on headless GL: what a screen holds after its first frames is all it
// ever holds. (The full soak, 20,000 frames on every screen, is the hosts benchmark HeadlessMemory.)

#include <gtest/gtest.h>

#include <cstdlib>

#include "GameTestSupport.h"
#include "engine/testing/HeldMemory.h"

namespace {

constexpr long long kMiB = 1024 * 1024;

class LongRunTest : public gametest::GameTest {
protected:
    void SetUp() override
    {
        // The software GL driver starts one rasteriser thread per CPU, each with its own allocator arena
        // and stack. Two keep its threaded path (where an unended frame piles up) under test and make the
        // run the same on any machine. The driver reads this when the process first opens its display.
        ::setenv("LP_NUM_THREADS", "2", 1);
        gk::HarnessOptions options;
        options.renderer = gk::HarnessRenderer::HeadlessGl;
        start(options);
    }
};

struct Held {
    long long heap;
    long long resident;
};

Held heldNow() { return {gk::heapBytes(), gk::heldBytes()}; }

// Frames that nothing presents must still end: a software rasteriser that never sees a frame end keeps
// every frame's queued drawing (about 160 KB a frame on the home screen).
TEST_F(LongRunTest, TheHomeScreenDrawnForAThousandFramesHoldsNoMoreMemoryThanAfterItsFirstTwoHundred)
{
    toHome();
    h->frames(200);  // textures, shaders and the driver's threads are all set up by now
    const Held start = heldNow();
    h->frames(400);
    const Held middle = heldNow();
    h->frames(400);
    const Held end = heldNow();
    EXPECT_EQ(h->getRunningLayerName(), "HelloWorld");

    // What the game and the driver keep allocated: steady growth shows in both windows.
    const long long firstWindow = middle.heap - start.heap;
    const long long secondWindow = end.heap - middle.heap;
    EXPECT_LT(firstWindow, 2 * kMiB) << "the heap grew by " << firstWindow / 1024 << " KiB in frames 200-600";
    EXPECT_LT(secondWindow, 2 * kMiB) << "the heap grew by " << secondWindow / 1024 << " KiB in frames 600-1000";
    // Resident memory also counts what lies outside the heap. On the home screen it climbs in 3 MiB steps
    // and falls back when freed pages are handed back, which depends on how the threads were scheduled
    // (up to 15 MiB above the start seen), so its bound is wider.
    EXPECT_LT(end.resident - start.resident, 32 * kMiB)
        << "resident memory went from " << start.resident / kMiB << " MiB to " << end.resident / kMiB << " MiB";
}

}  // namespace
