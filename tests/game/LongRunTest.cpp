// Long runs of the game drawn on headless GL: what a screen holds after its first frames is all it
// ever holds. (The full soak, 20,000 frames on every screen, is the hosts benchmark HeadlessMemory.)

#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/testing/HeldMemory.h"

namespace {

using gk::heldBytes;

constexpr long long kMiB = 1024 * 1024;

class LongRunTest : public gametest::GameTest {
protected:
    void SetUp() override
    {
        gk::HarnessOptions options;
        options.renderer = gk::HarnessRenderer::HeadlessGl;
        start(options);
    }
};

// Frames that nothing presents must still end: a software rasteriser that never sees a frame end keeps
// every frame's queued drawing (about 160 KB a frame on the home screen).
TEST_F(LongRunTest, TheHomeScreenDrawnForAThousandFramesHoldsNoMoreMemoryThanAfterItsFirstHundred)
{
    toHome();
    h->frames(100);
    const long long afterHundred = heldBytes();
    h->frames(900);
    const long long afterThousand = heldBytes();
    EXPECT_EQ(h->getRunningLayerName(), "HelloWorld");
    EXPECT_LT(afterThousand - afterHundred, 10 * kMiB)
        << "held memory went from " << afterHundred / kMiB << " MiB to " << afterThousand / kMiB << " MiB";
}

}  // namespace
