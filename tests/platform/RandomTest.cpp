#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/platform/Random.h"

namespace {

TEST(Random, TheLrand48StreamMatchesTheCLibraryAfterSeedingWithTheSameValue)
{
    // srand48 keeps only the low 32 bits of its argument; the large seeds check that too.
    for (uint64_t seed : {0ull, 1ull, 12345ull, 0xFFFFFFFFull, 0x10000000007ull, 0xDEADBEEFCAFEull}) {
        gk::Random::seed(seed);
        ::srand48(static_cast<long>(seed));
        for (int i = 0; i < 2000; ++i) {
            const long expected = ::lrand48();
            ASSERT_EQ(gk::randomLrand48(), expected) << "seed " << seed << ", draw " << i;
        }
    }
}

#if GTEST_HAS_DEATH_TEST  // the web build has no death tests to start a fresh copy with
bool unseededStreamsAgree()
{
    for (int i = 0; i < 1000; ++i)
        if (gk::randomLrand48() != ::lrand48()) return false;
    return true;
}

TEST(Random, BeforeAnySeedTheLrand48StreamMatchesTheCLibrarysUnseededStart)
{
    // The threadsafe style runs the check in a freshly started copy of this program, where neither
    // generator has been seeded yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(unseededStreamsAgree() ? 0 : 1), testing::ExitedWithCode(0), "");
}
#endif

TEST(Random, TheSameSeedRepeatsEveryStreamAndAnotherSeedDoesNot)
{
    auto draw = [] {
        std::vector<uint64_t> values;
        for (int i = 0; i < 64; ++i) {
            values.push_back(gk::random32());
            values.push_back(static_cast<uint64_t>(gk::randomLrand48()));
        }
        return values;
    };
    gk::Random::seed(42);
    const auto first = draw();
    gk::Random::seed(42);
    EXPECT_EQ(draw(), first);
    gk::Random::seed(43);
    EXPECT_NE(draw(), first);
}

TEST(Random, Random32CoversAllBitsEvenlyAndRandom01StaysInTheUnitInterval)
{
    gk::Random::seed(7);
    constexpr int kDraws = 200000;
    int bitCounts[32] = {};
    for (int i = 0; i < kDraws; ++i) {
        const uint32_t v = gk::random32();
        for (int b = 0; b < 32; ++b) bitCounts[b] += (v >> b) & 1u;
    }
    for (int b = 0; b < 32; ++b) {
        EXPECT_NEAR(bitCounts[b] / double(kDraws), 0.5, 0.01) << "bit " << b;
    }
    // Modulo buckets as the game uses them (k mod 12): none starved or favoured.
    int buckets[12] = {};
    for (int i = 0; i < kDraws; ++i) ++buckets[gk::random32() % 12];
    for (int count : buckets) EXPECT_NEAR(count / double(kDraws), 1.0 / 12, 0.005);

    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float f = gk::random01();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        sum += f;
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

}  // namespace
