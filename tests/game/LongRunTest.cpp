// Long runs of the game drawn on headless GL: what a screen holds after its first frames is all it
// ever holds. (The full soak, 20,000 frames on every screen, is the hosts benchmark HeadlessMemory.)

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "GameTestSupport.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator: the bytes of the blocks allocated and not yet freed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/// Memory this process holds, in bytes: what is resident; under AddressSanitizer, whose quarantine
/// keeps up to 256 MiB of freed blocks resident, the heap blocks still allocated.
long long heldBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    std::ifstream statm("/proc/self/statm");
    long long totalPages = 0;
    long long residentPages = 0;
    statm >> totalPages >> residentPages;
    return residentPages * ::sysconf(_SC_PAGESIZE);
#endif
}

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
